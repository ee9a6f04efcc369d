/*
 * Renders a recipe to mono samples and packs them as WAV bytes. Synthesise adds the notes of all
 * voices into one growing buffer, then applies reverb, loop wrapping and normalising in that
 * order. Within a note, pitch, cutoff and level are worked out once a block, and the level runs in
 * a straight line to the next block's. One random generator with its default seed feeds all noise,
 * so a recipe gives the same noise each time.
 */
#include "packer/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace packer {
namespace {

using Samples = std::vector<float>;

constexpr double STEP = 1.0 / SAMPLE_RATE;
/// Envelopes and glides are worked out once for this many samples.
constexpr size_t BLOCK = 32;
// Lies below half the sample rate, 22050 Hz, beyond which partials would fold back as false tones
// and at which the filter's tangent would blow up.
constexpr double HIGHEST_PARTIAL = 16000;
constexpr double REVERB_SECONDS = 1.6;
constexpr float INAUDIBLE = 0.001f;

size_t SampleCount(double seconds) {
  return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

double SineOfTurns(double turns) {
  constexpr size_t SIZE = 1 << 14;
  static const auto TABLE = [] {
    std::array<float, SIZE> table{};
    for (size_t i = 0; i < SIZE; ++i)
      table[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / SIZE));
    return table;
  }();
  // The remainder drops whole turns: 1.25 turns gives entry 20480 % 16384 = 4096, the crest of the
  // sine. Turns must not be negative, since the cast to unsigned would be undefined.
  return TABLE[static_cast<uint64_t>(turns * SIZE) % SIZE];
}

double Glide(Sweep sweep, double progress) {
  // Equal times give equal ratios: halfway from 100 to 400 Hz is 200. Once the note's length is
  // over, during the release, it stays at `to`.
  return sweep.from * std::pow(sweep.to / sweep.from, std::min(progress, 1.0));
}

double Level(const Voice& voice, const Note& note, double time) {
  const auto ramp = [](double progress) { return SineOfTurns(std::clamp(progress, 0.0, 1.0) / 4); };
  // The release ramp is 1 until note.length and reaches 0 at length plus release. Both ramps
  // follow a quarter of a sine, so a rise and a fall of equal duration have squares that sum to 1.
  const double envelope = ramp(time / voice.attack) * ramp(1 - (time - note.length) / voice.release);
  const double decay = voice.decay > 0 ? std::exp(-time / voice.decay) : 1;
  const double tremolo = 1 - voice.tremolo.depth * (1 + SineOfTurns(voice.tremolo.rate * time)) / 2;
  return voice.gain * envelope * decay * tremolo;
}

/// A trapezoidal state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
 public:
  explicit SweptFilter(const Voice& voice) : kind(voice.filter), loss(1 / voice.resonance) {}

  void Tune(double hertz) { slope = std::tan(std::numbers::pi * std::min(hertz, HIGHEST_PARTIAL) * STEP); }

  double operator()(double input) {
    if (kind == Filter::None) return input;
    const double band = (first + slope * (input - second)) / (1 + slope * (slope + loss));
    const double low = second + slope * band;
    first = 2 * band - first;
    second = 2 * low - second;
    if (kind == Filter::Low) return low;
    return kind == Filter::Band ? band * loss : input - loss * band - low;
  }

 private:
  Filter kind;
  double loss;
  double slope = 0;
  // These two carry the filter's memory from sample to sample, so samples must come in order and
  // each note needs its own filter.
  double first = 0;
  double second = 0;
};

void AddNote(Samples& mix, const Voice& voice, const Note& note, std::mt19937& random) {
  const size_t start = SampleCount(note.start);
  const size_t count = SampleCount(note.length + voice.release);
  // The loop below writes whole blocks: a count of 100 reaches index 127, which the spare block
  // holds.
  mix.resize(std::max(mix.size(), start + count + BLOCK));
  SweptFilter filter(voice);
  // The fundamental's phase, carried across blocks so that a changing pitch makes no jump. It is
  // not wrapped to one turn, or partials with ratios such as 1.5 would jump.
  double turns = 0;
  for (size_t offset = 0; offset < count; offset += BLOCK) {
    const double time = offset * STEP;
    const double bend = std::exp2(voice.vibrato.depth * SineOfTurns(voice.vibrato.rate * time) / 12);
    const double pitch = Glide(note.pitch, time / note.length) * bend;

    std::array<double, BLOCK> block{};
    if (voice.partials.empty())
      std::ranges::generate(block, [&] { return random() * 2.0 / std::mt19937::max() - 1; });
    for (const Partial& partial : voice.partials) {
      if (partial.ratio * pitch > HIGHEST_PARTIAL) continue;
      const double gain = partial.gain * std::exp(-time * voice.damping * std::max(partial.ratio - 1, 0.0));
      for (size_t i = 0; i < BLOCK; ++i)
        block[i] += gain * SineOfTurns((turns + i * pitch * STEP) * partial.ratio);
    }
    turns += BLOCK * pitch * STEP;

    // Without a filter the cutoff may still be 0 to 0, and Glide would divide 0 by 0.
    if (voice.filter != Filter::None) filter.Tune(Glide(voice.cutoff, time / note.length) * bend);
    const double level = Level(voice, note, time);
    const double rise = (Level(voice, note, time + BLOCK * STEP) - level) / BLOCK;
    for (size_t i = 0; i < BLOCK; ++i)
      mix[start + offset + i] += static_cast<float>(filter(block[i]) * (level + rise * i));
  }
}

/// Damped combs in parallel, then two all-pass stages that smear their echoes.
void AddReverb(Samples& mix, float amount) {
  constexpr std::array<size_t, 6> COMBS{1213, 1361, 1493, 1627, 1777, 1951};
  constexpr std::array<size_t, 2> ALL_PASSES{541, 223};
  constexpr float FEEDBACK = 0.8f;
  constexpr float BRIGHTNESS = 0.6f;
  constexpr float DIFFUSION = 0.5f;

  mix.resize(mix.size() + SampleCount(REVERB_SECONDS));
  Samples wet(mix.size());
  for (const size_t delay : COMBS) {
    Samples line(delay);
    float damped = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // The slot holds what was written `delay` samples ago, so it must be read before it is
      // overwritten. Smoothing the feedback makes high tones die away sooner.
      float& slot = line[i % delay];
      damped += (slot - damped) * BRIGHTNESS;
      wet[i] += slot / COMBS.size();
      slot = mix[i] + damped * FEEDBACK;
    }
  }
  for (const size_t delay : ALL_PASSES) {
    Samples line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
      const float delayed = line[i % delay];
      line[i % delay] = wet[i] + delayed * DIFFUSION;
      wet[i] = delayed - line[i % delay] * DIFFUSION;
    }
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * amount;
}

void WrapTail(Samples& mix, size_t length) {
  // With a length of 100, sample 250 lands on 50. A shorter mix is padded with silence.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void Normalise(Samples& mix, float peak) {
  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) return;
  for (float& sample : mix) sample *= peak / loudest;
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
  Samples mix;
  std::mt19937 random;
  for (const Voice& voice : recipe.voices) {
    for (const Note& note : voice.notes) AddNote(mix, voice, note, random);
  }
  // The echo comes before the wrap so that its tail wraps too. The end is trimmed after
  // normalising, so the threshold applies to the final level; a loop keeps its exact length
  // instead.
  if (recipe.reverb > 0) AddReverb(mix, static_cast<float>(recipe.reverb));
  if (recipe.loop > 0) WrapTail(mix, SampleCount(recipe.loop));
  Normalise(mix, static_cast<float>(recipe.peak));
  while (recipe.loop == 0 && mix.size() > 1 && std::abs(mix[mix.size() - 2]) < INAUDIBLE) mix.pop_back();
  return mix;
}

std::string EncodeWav(const Samples& samples) {
  constexpr size_t SAMPLE_BYTES = 2;
  // "WAVEfmt " takes 8 bytes, the chunk size 4, the format 16, and "data" with its size 8.
  constexpr size_t HEADER_BYTES_AFTER_SIZE = 36;
  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, HEADER_BYTES_AFTER_SIZE + samples.size() * SAMPLE_BYTES, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // size of the format chunk
  AppendLittleEndian(bytes, 1, 2);   // integer samples
  AppendLittleEndian(bytes, 1, 2);   // channels
  AppendLittleEndian(bytes, SAMPLE_RATE, 4);
  AppendLittleEndian(bytes, SAMPLE_RATE * SAMPLE_BYTES, 4);
  AppendLittleEndian(bytes, SAMPLE_BYTES, 2);
  AppendLittleEndian(bytes, SAMPLE_BYTES * 8, 2);
  bytes += "data";
  AppendLittleEndian(bytes, samples.size() * SAMPLE_BYTES, 4);
  // A negative value wraps when made unsigned, and its low two bytes are the two's complement
  // form: -1 becomes FF FF.
  for (const float sample : samples) AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), SAMPLE_BYTES);
  return bytes;
}

}  // namespace packer
