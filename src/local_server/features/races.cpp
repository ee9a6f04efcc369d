/*
 * Takes an uploaded race from the raw request to a paid and described result. UploadRace drives
 * it: ReadRace makes its checks before Pay credits the rewards, AdvanceActivity moves the player
 * towards the next activity chest, and `raceFinished` then receives the filled answer. Chest
 * progress lives in one `activity` row per account, which the updates here expect to exist. The
 * profile shows the same progress.
 */
#include "local_server/features/races.h"

#include "local_server/core/features.h"
#include "local_server/features/career.h"
#include "local_server/features/chest_slots.h"
#include "local_server/features/chests.h"
#include "local_server/features/collection.h"
#include "local_server/features/configuration.h"
#include "local_server/features/wallet.h"
#include "local_server/world/race_time.h"

namespace local_server {
namespace {

constexpr int TUTORIAL_CHEST_TIER = 100;

const Item& OwnedItem(Call& call, RewardType kind, int id, const Track& track) {
  const Holding holding = HoldingOf(call, kind, id);
  if (!holding.Owned() || holding.item->discipline != track.discipline) {
    throw RequestError(fmt::format("The player cannot race track {} with card or skill {}", track.id, id));
  }
  return *holding.item;
}

// A missing argument and an id of 0 both mean an empty slot. Any other id must pass OwnedItem, so
// a skill that is not owned fails the whole upload.
std::optional<int> OwnedSkill(Call& call, const char* argument, const Track& track) {
  const int id = call.OptionalInt(argument).value_or(0);
  return id == 0 ? std::nullopt : std::optional(OwnedItem(call, RewardType::Skill, id, track).id);
}

/// Whether the time beats the rival of the track's lowest open task, as the game judges a race: a tie wins. A
/// game that is behind on the player's tasks may have raced another rival. With no task open, any time does.
bool BeatsOpenTask(Call& call, const Track& track, int time) {
  // Tasks count from 1 here: with 2 beaten, task 3 is open. On a track with 3 tasks, all beaten, 4
  // > 3 leaves none open.
  const int task = TasksBeaten(call, track.id) + 1;
  if (task > std::ssize(track.taskRewards)) return true;
  const std::optional<int> rival = RivalTime(call, track.id, task);
  return rival && time <= *rival;
}

FinishedRace ReadRace(Call& call) {
  const Track* track = call.world.FindTrack(call.Int("id_track"));
  if (!track) throw RequestError("There is no such track");
  const int time = ParseRaceTime(call.Text("finalTime")).value_or(0);
  if (time == 0) throw RequestError("The time cannot be read");
  if (!track->Allows(time)) throw RequestError("The time is shorter than the track allows");
  const std::optional<int> event = call.OptionalInt("id_event");

  // For an event race `race_loose` alone decides `won`, without a look at the track's tasks.
  // `track` and `card` are references, so a race must not outlive what they refer to.
  FinishedRace race{
      .track = *track,
      .card = OwnedItem(call, RewardType::Cards, call.Int("id_card"), *track),
      .skills = {OwnedSkill(call, "id_skill_1", *track), OwnedSkill(call, "id_skill_2", *track),
                 OwnedSkill(call, "id_skill_3", *track)},
      .run = {time, call.OptionalText("splitTime").value_or(""), call.OptionalText("ghost").value_or("")},
      // A race that the game calls won is paid as a loss unless it beat the rival of the task that it pays.
      .won = !call.Bool("race_loose") && (event || BeatsOpenTask(call, *track, time)),
      .event = event};
  if (!race.event && !race.IsTutorial() && !UnlockedResorts(call).contains(track->resort)) {
    throw RequestError("The resort is locked");
  }
  return race;
}

/// Beats the track's lowest open task, if it has one, and returns what that pays.
std::vector<Reward> CompleteTask(Account& account, const Track& track) {
  // The count of beaten tasks is also the zero-based index of the open one: with 2 beaten,
  // taskRewards[2] pays the third task and the count becomes 3.
  const int beaten = TasksBeaten(account, track.id);
  if (beaten >= std::ssize(track.taskRewards)) return {};
  SetTasksBeaten(account, track.id, beaten + 1);
  return track.taskRewards[beaten];
}

/// Returns the `experience` and the chest's `hash` for the answer.
Json Pay(Account& account, const FinishedRace& race) {
  std::vector<Reward> rewards =
      race.won && !race.event ? CompleteTask(account, race.track) : std::vector<Reward>();
  const Json& raceExperience = account.world.File("progress").at("race_experience");
  rewards.push_back({RewardType::Experiences, 0, raceExperience.at(race.won ? "win" : "loss")});

  int experience = 0;
  std::optional<int> chestTier;
  // Experience is both summed for the answer and granted. Chests and medals must stay away from
  // Grant, which throws on them: the chest is made after the loop, and a medal is already recorded
  // in the task count.
  for (const Reward& reward : rewards) {
    if (reward.reward == RewardType::Experiences) experience += reward.amount;
    if (reward.reward == RewardType::Chests) {
      chestTier = reward.id_item;
    } else if (reward.reward != RewardType::Medals) {
      Grant(account, reward);
    }
  }
  // Last, because the game shows the chest at the level that the race has led to.
  return {{"experience", experience}, {"hash", chestTier ? GrantChest(account, *chestTier) : ""}};
}

void AdvanceActivity(Account& account, const FinishedRace& race) {
  account.db.Run("UPDATE activity SET races = races + 1 WHERE id_user = ?", account.user);
  // With no free slot the race is counted but earns no point, so the progress waits where it
  // stands.
  if (!FreeSlot(account)) return;

  const Json& rules = account.world.File("chests").at("activity");
  const Json state = account.db.Row("SELECT * FROM activity WHERE id_user = ?", account.user);
  // Given once per account. It starts the points over but leaves `chests` alone, so it does not
  // shift the cycle of tiers below.
  if (race.IsTutorial() && state.at("had_tutorial_chest") == 0) {
    PutInSlot(account, TUTORIAL_CHEST_TIER);
    account.db.Run("UPDATE activity SET points = 0, had_tutorial_chest = 1 WHERE id_user = ?", account.user);
  } else if (state.at("points").get<int>() + 1 >= rules.at("milestone")) {
    // This race reaches the milestone: with a milestone of 5, that happens at 4 stored points. The
    // tiers repeat in order, so with 4 tiers and 6 chests already given, 6 % 4 picks index 2.
    const Json& tiers = rules.at("tiers");
    PutInSlot(account, tiers.at(state.at("chests").get<std::size_t>() % tiers.size()));
    account.db.Run("UPDATE activity SET points = 0, chests = chests + 1 WHERE id_user = ?", account.user);
  } else {
    account.db.Run("UPDATE activity SET points = points + 1 WHERE id_user = ?", account.user);
  }
}

// Reads the stored points, so in UploadRace it must run after AdvanceActivity to show the new
// ones.
void DescribeActivity(Account& account, Json& answer) {
  answer["activity_chest_points"] =
      account.db.Value("SELECT points FROM activity WHERE id_user = ?", account.user).value();
  answer["activity_chest_milestone"] = account.world.File("chests").at("activity").at("milestone");
}

Json UploadRace(Call& call) {
  const FinishedRace race = ReadRace(call);
  // Taken before Pay, whose experience can raise the level that `level_up` compares.
  const int levelBefore = WalletOf(call).level;
  Json answer = Pay(call, race);
  AdvanceActivity(call, race);
  DescribeActivity(call, answer);
  answer.update({{"level_up", WalletOf(call).level > levelBefore},
                 {"completed_challenges", TasksBeaten(call, race.track.id)},
                 {"ingame_offer", false}});
  call.features.raceFinished(call, race, answer);
  return ListOf(answer);
}

Json CountRaces(Call& call) {
  return call.db.Rows("SELECT races AS num FROM activity WHERE id_user = ?", call.user);
}

}  // namespace

void AddRaces(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS activity (
      id_user INTEGER PRIMARY KEY REFERENCES users, races INTEGER NOT NULL DEFAULT 0,
      points INTEGER NOT NULL DEFAULT 0, chests INTEGER NOT NULL DEFAULT 0,
      had_tutorial_chest INTEGER NOT NULL DEFAULT 0))");
  features.RowOfEachAccount("activity");
  features.Progress("activity");
  features.Operation("updateTrackRace", UploadRace);
  features.Operation("log_match", CountRaces);
  // AdvanceActivity only updates and DescribeActivity needs a value, so the row has to exist from
  // the start.
  features.accountCreated +=
      [](Account& account) { account.db.Run("INSERT INTO activity (id_user) VALUES (?)", account.user); };
  features.describeProfile += DescribeActivity;
}

}  // namespace local_server
