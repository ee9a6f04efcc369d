/*
 * Races the tracks with the autopilot at a range of skills and writes one YAML file of runs per
 * track. `main` hands `RecordAll` to the program wrapper, and `RecordAll` uses a single driver for
 * the whole session, so the races run one after another. `Record` turns a race into a `Run`, which
 * `Report` prints and `Save` writes. `FastestSeconds` adds a race with the best card and skills;
 * its time feeds the printed floor but is not saved.
 */
#include <fstream>
#include <map>
#include <ranges>

#include "app/program.h"
#include "autopilot/autopilot.h"
#include "driver/driver.h"
#include "driver/temporary_folder.h"
#include "game/core/data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/race/game_events.h"
#include "game/race/ghost/ghost_recorder.h"
#include "game/race/race_time.h"
#include "game/race/skier/skier.h"

namespace {

using namespace game;

// In falling order, which is also the order of the printed columns. `FastestSeconds` relies on the
// first being the highest.
constexpr std::array SKILLS{1.f, 0.85f, 0.7f, 0.55f, 0.4f, 0.25f, 0.1f, 0.f};
/// The share of the fastest run that a track's `floor` in resorts.yaml should be: no honest run comes near.
constexpr float FLOOR_SHARE = 0.8f;

struct Run {
  float skill = 0;
  float seconds = 0;
  int missedGates = 0;
  std::vector<float> splits;
  std::string ghost;
};

Run Record(driver::Driver& driver, int trackId, float skill, std::optional<int> card = std::nullopt,
           std::vector<int> skills = {}) {
  driver.StartRace(trackId, card, std::move(skills));
  const Ref<Skier> skier = autopilot::Autopilot::FindSkier();
  Run run{.skill = skill};
  // The callback writes into the local `run`, so it has to be removed before this function
  // returns; a later split would otherwise go through a dangling reference.
  GameEvents::OnSplitTimeEnter.Add(skier.Get(), [&run](float seconds) { run.splits.push_back(seconds); });
  driver.Autopilot(skill);
  GameEvents::OnSplitTimeEnter.RemoveAll(skier.Get());
  // Read after the autopilot is done. The penalty is part of the time, so it also counts when the
  // runs are sorted.
  run.seconds = skier->TotalTimeWithPenalty();
  run.missedGates = skier->PenaltyCounter();
  run.ghost = skier->Get<GhostRecorder>()->Recorded().ToBase64();
  return run;
}

/// The card of the discipline with the most attribute points, which is a card at its highest level.
const DefinitionCard& BestCard(int discipline) {
  const DefinitionCard* best = nullptr;
  const auto points = [](const DefinitionCard& card) {
    return card.speed + card.acceleration + card.agility;
  };
  for (const auto& [_, card] : DataHolder::definitionCardsMap) {
    // On equal points the card that comes first in the map stays.
    if (card.type_skier == discipline && (!best || points(card) > points(*best))) best = &card;
  }
  if (!best) throw std::runtime_error(fmt::format("No card has discipline {}", discipline));
  return *best;
}

/// Each skill of the discipline at its highest level, the highest tier first, as many as the card has slots.
std::vector<int> BestSkills(const DefinitionCard& card) {
  std::map<SkillKey, const DefinitionSkill*> highest;
  for (const auto& [_, skill] : DataHolder::definitionSkillsMap) {
    // The lookup inserts a null for a new key, even when the skill belongs to another discipline,
    // so the loop below has to pass over nulls. Levels 1, 3 and 2 under one key leave level 3.
    const DefinitionSkill*& kept = highest[skill];
    if (skill.type_skier == card.type_skier && (!kept || skill.level > kept->level)) kept = &skill;
  }
  std::vector<const DefinitionSkill*> skills;
  for (const auto& [_, skill] : highest) {
    if (skill) skills.push_back(skill);
  }
  // Stable, so skills of one tier keep the order of their keys and the choice is the same on each
  // run.
  std::ranges::stable_sort(skills, std::greater{}, &DefinitionSkill::tier);
  std::vector<int> chosen;
  for (const DefinitionSkill* skill : skills | std::views::take(card.slots))
    chosen.push_back(skill->id_skill);
  return chosen;
}

/// The fastest that the autopilot gets down with the best that money can buy.
float FastestSeconds(driver::Driver& driver, const TrackData& track) {
  const DefinitionCard& card = BestCard(track.discipline);
  return Record(driver, track.trackId, SKILLS.front(), card.id_card, BestSkills(card)).seconds;
}

void Save(const std::vector<Run>& runs, const TrackData& track, const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / fmt::format("{}.yaml", track.trackId);
  std::ofstream file(path);
  file << fmt::format("# {}, as recorded by `make ghosts`.\n", track.trackName);
  for (const Run& run : runs) {
    file << fmt::format("- skill: {}\n  time: \"{}\"\n  splits: \"{}\"\n  ghost: \"{}\"\n", run.skill,
                        RaceTime::Server(run.seconds), RaceTime::JoinSplits(run.splits), run.ghost);
  }
  // The stream buffers its output, so a failed write may not show before the flush.
  if (!file.flush()) throw std::runtime_error("Cannot write " + path.string());
}

void Report(const std::vector<Run>& runs, const TrackData& track, float fastest) {
  fmt::print("{:>3} {:<16}", track.trackId, track.trackName);
  for (const Run& run : runs) fmt::print(" {:6.2f}{:<2}", run.seconds, std::string(run.missedGates, '*'));
  // Rounded down to a tenth, so that rounding cannot lift the floor above the share: 52.37 gives
  // 41.896, printed as 41.8.
  fmt::print("  fastest {:.2f}, floor {:.1f}\n", fastest, std::floor(fastest * FLOOR_SHARE * 10) / 10);
}

void RecordAll(app::Settings settings, const std::string& folder) {
  if (folder.empty()) throw std::invalid_argument("Name the folder to write to");
  std::filesystem::create_directories(folder);
  // Declared before the driver and so destroyed after it: the data folder outlives the driver that
  // works in it.
  const driver::TemporaryFolder scratch;
  settings.dataDir = scratch.Path();
  driver::Driver driver(settings, std::chrono::system_clock::now());
  driver.StartAsPlayer();

  for (const TrackData& track : TrackHolder::instance().tracksArray) {
    std::vector<Run> runs;
    for (const float skill : SKILLS) runs.push_back(Record(driver, track.trackId, skill));
    Report(runs, track, FastestSeconds(driver, track));
    // The report has already gone out in the order of `SKILLS`, while the file starts with the
    // fastest run. Equal times keep the higher skill first.
    std::ranges::stable_sort(runs, {}, &Run::seconds);
    Save(runs, track, folder);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const app::Program program{
      .name = "quorvane-ghosts",
      .description =
          "Races every track with the autopilot, from expert to beginner, and writes the runs to FOLDER. "
          "Then it "
          "races each with the best card at its highest level and the best skills.",
      .argumentName = "FOLDER",
      .footer =
          "It prints each track's times, with a * for each missed gate, and the floor that resorts.yaml "
          "should give the track.",
      .run = RecordAll};
  return program.Main(argc, argv);
}
