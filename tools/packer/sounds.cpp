/*
 * Turns recipe files in YAML into planned WAV outputs. Recipes are parsed and checked while the
 * plan is made, but samples are worked out only when the planned output's function is called. A
 * voice is first merged with its instrument, then read into a Voice whose notes come from one
 * pitch or a written score. Bad values throw through Reject, so the readers must run inside
 * ReadYaml, which ties the error to a file.
 */
#include "packer/sounds.h"

#include <cmath>
#include <sstream>

#include "packer/synth.h"
#include "packer/yaml_file.h"

namespace packer {
namespace {

constexpr int HARMONICS = 14;
constexpr double CONCERT_A = 440;

double Positive(const YAML::Node& node) {
  const auto value = node.as<double>();
  // The negated test also turns away NaN, which would slip past a check for value <= 0.
  if (!(value > 0)) Reject(node, "expected a number above 0");
  return value;
}

double PositiveOr(const YAML::Node& node, double fallback) {
  return node ? Positive(node) : fallback;
}

/// The pitch of a name such as "A4", "F#3" or "Bb5".
double Hertz(const std::string& name, const YAML::Node& place) {
  // The spaces stand where the raised notes fall, so the index is the number of semitones above C:
  // E is 4, F is 5 and A is 9. An empty name searches for '?', which is not there.
  const size_t letter = std::string_view("C D EF G A B").find(name.empty() ? '?' : name.front());
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if (letter == std::string_view::npos || (name.size() != 2 && !altered) || !std::isdigit(name.back())) {
    Reject(place, "'" + name + "' is not a note");
  }
  const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
  // A4 gives 0. F#3 gives 5 + 1 - 9 - 12 = -15, about 185 Hz. The octave digit changes at C, so C4
  // lies 9 semitones below A4.
  const int semitonesAboveA = static_cast<int>(letter) + accidental - 9 + (name.back() - '4') * 12;
  return CONCERT_A * std::exp2(semitonesAboveA / 12.0);
}

// A single number is a sweep that stays put. Both ends must be above 0 because Glide works with
// their ratio.
Sweep ReadSweep(const YAML::Node& node) {
  if (node.IsScalar()) return {Positive(node), Positive(node)};
  if (node.size() != 2) Reject(node, "expected a frequency or [from, to]");
  return {Positive(node[0]), Positive(node[1])};
}

Wobble ReadWobble(const YAML::Node& node) {
  if (!node) return {};
  if (node.size() != 2) Reject(node, "expected [rate, depth]");
  return {Positive(node[0]), Positive(node[1])};
}

std::vector<Partial> ReadWave(const YAML::Node& node) {
  if (!node) return {Partial{}};
  std::vector<Partial> partials;
  if (node.IsSequence()) {
    for (const auto& partial : node) partials.push_back({Positive(partial[0]), Positive(partial[1])});
    return partials;
  }
  const auto wave = node.as<std::string>();
  // AddNote takes an empty list of partials as noise, unlike a missing wave, which is one plain
  // sine partial.
  if (wave == "noise") return {};
  if (wave != "saw" && wave != "square" && wave != "triangle") Reject(node, "unknown wave '" + wave + "'");
  // A saw takes ratios 1 to 14, the others the odd ones up to 13. At ratio 3 the gain is 1/3 for a
  // saw or square and 1/9 for a triangle.
  for (double ratio = 1; ratio <= HARMONICS; ratio += wave == "saw" ? 1 : 2) {
    partials.push_back({ratio, 1 / (wave == "triangle" ? ratio * ratio : ratio)});
  }
  return partials;
}

/// One word a step: a note, a chord joined with "+", "x" for `pitch`, "-" to hold, "." to rest. "|" is only
/// for the eye.
std::vector<Note> ReadScore(const YAML::Node& score, double start, double step, Sweep pitch, int repeats) {
  std::vector<Note> notes;
  // Index of the latest word's first note. It outlives a pass, so a "-" that opens a repeat holds
  // the previous pass's last chord.
  size_t sounding = 0;
  for (int pass = 0; pass < repeats; ++pass) {
    std::istringstream words(score.as<std::string>());
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      // With a step of 0.5, "A4 - . C4+E4" gives A4 at 0 for 1 second, a rest, then two notes at
      // 1.5 for 0.5 each. After "." no notes are sounding, so a "-" there lengthens the rest.
      if (word != "-") sounding = notes.size();
      std::istringstream chord(word == "-" || word == "." ? "" : word);
      for (std::string name; std::getline(chord, name, '+');) {
        notes.push_back({start, 0, name == "x" ? pitch : Sweep{Hertz(name, score), Hertz(name, score)}});
      }
      for (size_t index = sounding; index < notes.size(); ++index) notes[index].length += step;
      start += step;
    }
  }
  return notes;
}

std::vector<Note> ReadNotes(const YAML::Node& node) {
  const double start = PositiveOr(node["at"], 0);
  const Sweep pitch = node["pitch"] ? ReadSweep(node["pitch"]) : Sweep{CONCERT_A, CONCERT_A};
  if (!node["length"]) Reject(node, "a voice needs a 'length'");
  const double length = Positive(node["length"]);
  if (!node["notes"]) return {{start, length, pitch}};
  return ReadScore(node["notes"], start, length, pitch, static_cast<int>(PositiveOr(node["repeat"], 1)));
}

/// The voice's own fields, and those of the instrument it is `like` where it has none.
YAML::Node WithInstrument(const YAML::Node& node) {
  RejectUnknownKeys(node,
                    {"like", "wave", "damping", "gain", "attack", "release", "decay", "low", "band", "high",
                     "resonance", "tremolo", "vibrato", "at", "length", "pitch", "notes", "repeat"});
  if (!node["like"]) return node;
  YAML::Node merged(YAML::NodeType::Map);
  for (const auto& field : node) merged.force_insert(field.first.Scalar(), field.second);
  // The recursion lets an instrument build on another. force_insert does not look for an existing
  // key, so the test below keeps inherited fields from doubling the voice's own.
  for (const auto& field : WithInstrument(node["like"])) {
    if (!node[field.first.Scalar()]) merged.force_insert(field.first.Scalar(), field.second);
  }
  return merged;
}

Voice ReadVoice(const YAML::Node& node) {
  Voice voice;
  voice.partials = ReadWave(node["wave"]);
  voice.damping = PositiveOr(node["damping"], voice.damping);
  voice.gain = PositiveOr(node["gain"], voice.gain);
  voice.attack = PositiveOr(node["attack"], voice.attack);
  voice.release = PositiveOr(node["release"], voice.release);
  voice.decay = PositiveOr(node["decay"], voice.decay);
  voice.resonance = PositiveOr(node["resonance"], voice.resonance);
  // The last key present in this order decides the filter and its cutoff.
  for (const auto& [key, filter] :
       {std::pair{"low", Filter::Low}, {"band", Filter::Band}, {"high", Filter::High}}) {
    if (!node[key]) continue;
    voice.filter = filter;
    voice.cutoff = ReadSweep(node[key]);
  }
  voice.tremolo = ReadWobble(node["tremolo"]);
  voice.vibrato = ReadWobble(node["vibrato"]);
  voice.notes = ReadNotes(node);
  return voice;
}

Recipe ReadRecipe(const YAML::Node& node) {
  RejectUnknownKeys(node, {"voices", "loop", "reverb", "peak"});
  Recipe recipe;
  recipe.loop = PositiveOr(node["loop"], recipe.loop);
  recipe.reverb = PositiveOr(node["reverb"], recipe.reverb);
  recipe.peak = PositiveOr(node["peak"], recipe.peak);
  if (recipe.peak >= 1) Reject(node["peak"], "a peak of 1 or more clips");
  for (const auto& voice : node["voices"]) recipe.voices.push_back(ReadVoice(WithInstrument(voice)));
  if (recipe.voices.empty()) Reject(node, "a sound needs 'voices'");
  return recipe;
}

}  // namespace

void PlanSounds(Plan& plan, const fs::path& recipeFolder) {
  for (const fs::path& file : ListFiles(recipeFolder)) {
    const std::string source = ReadFile(recipeFolder / file);
    ReadYaml(recipeFolder / file, [&](const YAML::Node& recipes) {
      for (const auto& entry : recipes) {
        const auto name = entry.first.as<std::string>();
        if (name == "instruments") continue;
        // The lambda owns its parsed recipe, so it can run after the YAML nodes are gone.
        const Output wav(source,
                         [recipe = ReadRecipe(entry.second)] { return EncodeWav(Synthesise(recipe)); });
        if (!plan.emplace(PACKED + "sounds/" + name + ".wav", wav).second)
          Reject(entry.first, "this name is taken");
      }
    });
  }
}

}  // namespace packer
