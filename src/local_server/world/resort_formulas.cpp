/*
 * Turns the authored resorts into tracks, opponents, task rewards and the rows that list them.
 * `ExpandResorts` adds the tutorial tracks first, then goes through each resort track by track and
 * task by task. A track takes its runs from the recordings or from par times, and each task picks
 * the run closest to its wanted skill as the opponent. Cards must already be in `world.items`,
 * because a track takes its discipline and opponent from one.
 */
#include "local_server/world/formulas.h"
#include "local_server/world/race_time.h"

namespace local_server {
namespace {

/// Stands in for a track's recordings until it has some: times around par, with no ghosts.
std::vector<Run> ParRuns(double parSeconds) {
  constexpr int STEPS = 20;
  constexpr double SLOWEST = 1.25;
  constexpr double FASTEST = 0.9;
  std::vector<Run> runs;
  // Counts down so that the fastest run comes first, as `Track::runs` requires. A par of 100
  // seconds gives 9000 hundredths at skill 1 and 12500 at skill 0.
  for (int step = STEPS; step >= 0; --step) {
    const double skill = static_cast<double>(step) / STEPS;
    runs.push_back(
        {.time = static_cast<int>(100 * parSeconds * std::lerp(SLOWEST, FASTEST, skill)), .skill = skill});
  }
  return runs;
}

/// A careless run can be lucky. Handing the highest skill to the fastest run keeps harder opponents faster.
void RankSkillsByTime(std::vector<Run>& runs) {
  // The skills are copied out before the runs move, and then dealt out again from the highest
  // down. Runs of 9000 with skill 0.3 and 9500 with skill 0.8 end up with 0.8 and 0.3. Equal times
  // keep their order in the file.
  std::vector<double> skills;
  for (const Run& run : runs) skills.push_back(run.skill);
  std::ranges::sort(skills, std::greater());
  std::ranges::stable_sort(runs, {}, &Run::time);
  for (std::size_t i = 0; i < runs.size(); ++i) runs[i].skill = skills[i];
}

// The recordings may stand in any order, since the ranking at the end sorts them. One unreadable
// time rejects the whole file.
std::vector<Run> RecordedRuns(const Json& recordings, int track) {
  std::vector<Run> runs;
  for (const Json& recording : recordings) {
    const std::optional<int> time = ParseRaceTime(recording.at("time").get<std::string>());
    if (!time) throw std::runtime_error(fmt::format("tables/runs/{}.yaml: a time is not hh:mm:ss.ff", track));
    // A lone split time reads as a number.
    const Json& splits = recording.at("splits");
    runs.push_back({.time = *time,
                    .splits = splits.is_number() ? splits.dump() : splits.get<std::string>(),
                    .ghost = recording.at("ghost"),
                    .skill = recording.at("skill")});
  }
  RankSkillsByTime(runs);
  return runs;
}

// Coins and experience are multiplied by the resort's pay, while medals and gems are not: 50 coins
// at a pay of 1.5 become 75. A chest of 0 means none, and rewards that come to nothing are dropped
// so that they get no row.
std::vector<Reward> TaskRewards(const Json& task, const Json& resort, bool isLastTrack) {
  const auto scaled = [&](const char* column) {
    return static_cast<int>(std::lround(task.at(column).get<double>() * resort.at("pay").get<double>()));
  };
  const int chest = task.at(isLastTrack ? "last_track_chest" : "chest");
  std::vector<Reward> rewards{{RewardType::Medals, 0, 1},
                              {RewardType::Money, 0, scaled("coins")},
                              {RewardType::Gems, 0, task.at("gems")},
                              {RewardType::Experiences, 0, scaled("experience")},
                              {RewardType::Chests, chest, chest > 0 ? 1 : 0}};
  std::erase_if(rewards, [](const Reward& reward) { return reward.amount == 0; });
  return rewards;
}

void AddTask(World& world, const Track& track, int number, double skill) {
  Json& opponents = world.sections["definition_track_opponent"].rows;
  const Json& people = world.File("rivals").at("opponents");
  // Goes round the list of people by the number of opponents so far: with 3 people, the fifth
  // opponent is the second person again. Adding a task or track in the middle therefore changes
  // who races in the later ones.
  const Json& person = people.at(opponents.size() % people.size());
  const Run& run = track.RunClosestTo(skill);
  opponents.push_back({{"id_track", track.id},
                       {"num_task", number},
                       {"id_card", track.opponentCard},
                       {"finalTime", FormatRaceTime(run.time)},
                       {"splitTime", run.splits},
                       {"ghost", run.ghost},
                       {"id_skill_1", nullptr},
                       {"id_skill_2", nullptr},
                       {"id_skill_3", nullptr}});
  // Comes after the row is filled, so a column that the person also has takes the person's value.
  opponents.back().update(person);

  for (const Reward& reward : track.taskRewards.at(number - 1)) {
    world.sections["definition_track_task_reward"].rows.push_back({{"id_track", track.id},
                                                                   {"num_task", number},
                                                                   {"type_item", reward.reward},
                                                                   {"id_item", reward.id_item},
                                                                   {"amount", reward.amount}});
  }
}

// `level` is the level of the opponent's card. The returned reference stays valid while more
// tracks are added, because a map does not move its elements.
Track& AddTrack(World& world, const std::map<std::string, Json>& runs, const Json& row, int resort,
                int level) {
  const int id = row.at("id");
  const Item* card = world.FindItem(RewardType::Cards, CardId(row.at("skier"), level));
  if (!card) throw std::runtime_error(fmt::format("tables/resorts.yaml: track {} has no such skier", id));
  const auto recordings = runs.find(std::to_string(id));
  // A missing or empty recording file falls back to par times, which keeps `runs` from being
  // empty. Only then does the row need a `par`.
  const bool isRecorded = recordings != runs.end() && !recordings->second.empty();
  return world.tracks[id] = {
             .id = id,
             .resort = resort,
             .discipline = card->discipline,
             .opponentCard = card->id,
             .floor = static_cast<int>(std::lround(100 * row.at("floor").get<double>())),
             .runs = isRecorded ? RecordedRuns(recordings->second, id) : ParRuns(row.at("par"))};
}

void ListInResort(World& world, const Resort& resort, int track, int skier) {
  world.sections["definition_resort"].rows.push_back({{"id_resort", resort.id},
                                                      {"id_track", track},
                                                      {"character_specialization", skier},
                                                      {"game_mode", resort.mode}});
}

}  // namespace

void ExpandResorts(const std::map<std::string, Json>& runs, World& world, const Json& file) {
  // Tutorial tracks belong to resort 0 and get neither tasks nor a place in a resort's list.
  for (const Json& row : file.at("tutorial_tracks")) AddTrack(world, runs, row, 0, 1);

  for (const Json& authored : file.at("resorts")) {
    Resort resort{.id = authored.at("id"), .mode = authored.at("mode"), .medals = authored.at("medals")};
    for (const Json& row : authored.at("tracks")) {
      Track& track = AddTrack(world, runs, row, resort.id, authored.at("card_level"));
      for (const Json& task : file.at("tasks")) {
        // The rewards go in before `AddTask`, which reads them back by task number. The last track
        // is recognised by comparing whole rows, so its row must differ from the others.
        track.taskRewards.push_back(TaskRewards(task, authored, row == authored.at("tracks").back()));
        const std::size_t number = track.taskRewards.size();
        // Task numbers start at 1 and the skills at index 0. A resort with fewer skills than there
        // are tasks throws here.
        AddTask(world, track, static_cast<int>(number), authored.at("opponent_skills").at(number - 1));
      }
      resort.tracks.push_back(track.id);
      ListInResort(world, resort, track.id, row.at("skier"));
    }
    // The game knows a resort only through its tracks' rows.
    if (resort.tracks.empty()) ListInResort(world, resort, 0, 0);
    world.sections["definition_resort_unlock"].rows.push_back(
        {{"id_resort", resort.id}, {"amount", resort.medals}});
    world.resorts.push_back(std::move(resort));
  }
}

}  // namespace local_server
