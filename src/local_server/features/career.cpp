/*
 * Works out medals from the tasks beaten on each track, and unlocks the resorts that they suffice
 * for. Medals are not stored but summed from `beaten_tasks` whenever they are needed.
 * SetTasksBeaten writes a count and then runs UnlockEarnedResorts, which also runs for a new
 * account, so that resorts asking for no medals are open from the start. An unlocked resort has
 * its own row, and nothing here takes it away.
 */
#include "local_server/features/career.h"

#include "local_server/core/features.h"

namespace local_server {
namespace {

// Each beaten task is worth one medal.
int MedalsIn(Account& account, const Resort& resort) {
  int medals = 0;
  for (const int track : resort.tracks) medals += TasksBeaten(account, track);
  return medals;
}

// Takes two passes, because a mode's total must be complete before any resort is held against it.
// If two resorts of a mode hold 6 and 4 medals, one that asks for 10 opens, wherever it stands in
// the list. Medals of other modes do not count.
void UnlockEarnedResorts(Account& account) {
  std::map<int, int> medalsByMode;
  for (const Resort& resort : account.world.resorts) medalsByMode[resort.mode] += MedalsIn(account, resort);
  for (const Resort& resort : account.world.resorts) {
    if (medalsByMode[resort.mode] >= resort.medals) UnlockResort(account, resort.id);
  }
}

Json Resorts(Call& call) {
  return call.db.Rows("SELECT id_resort FROM unlocked_resorts WHERE id_user = ? ORDER BY id_resort",
                      call.user);
}

Json Medals(Call& call) {
  Json rows = Json::array();
  for (const Resort& resort : call.world.resorts) {
    if (const int medals = MedalsIn(call, resort); medals > 0) {
      rows.push_back({{"id_resort", resort.id}, {"amount", medals}, {"track_mode", resort.mode}});
    }
  }
  return rows;
}

Json Tasks(Call& call) {
  Json rows = Json::array();
  for (const Json& track :
       call.db.Rows("SELECT * FROM beaten_tasks WHERE id_user = ? ORDER BY id_track", call.user)) {
    // The table holds one number per track, and the answer has a row per task: a count of 3
    // becomes tasks 1, 2 and 3.
    for (int task = 1; task <= track.at("count"); ++task) {
      rows.push_back({{"id_track", track.at("id_track")}, {"num_task", task}});
    }
  }
  return rows;
}

}  // namespace

std::set<int> UnlockedResorts(Account& account) {
  std::set<int> resorts;
  for (const Json& row :
       account.db.Rows("SELECT id_resort FROM unlocked_resorts WHERE id_user = ?", account.user)) {
    resorts.insert(row.front().get<int>());
  }
  return resorts;
}

// Does not look at medals, so it can also open a resort for another reason. Repeating it changes
// nothing, which UnlockEarnedResorts relies on.
void UnlockResort(Account& account, int resort) {
  account.db.Run("INSERT OR IGNORE INTO unlocked_resorts VALUES (?, ?)", account.user, resort);
}

int TasksBeaten(Account& account, int track) {
  return account.db
      .Value("SELECT count FROM beaten_tasks WHERE id_user = ? AND id_track = ?", account.user, track)
      .value_or(0);
}

// `count` is the new total, not an increase. It must be stored before the unlocking, which reads
// the counts back from the table. A lower count locks no resort again.
void SetTasksBeaten(Account& account, int track, int count) {
  account.db.Run("REPLACE INTO beaten_tasks VALUES (?, ?, ?)", account.user, track, count);
  UnlockEarnedResorts(account);
}

void AddCareer(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS unlocked_resorts (
      id_user INTEGER REFERENCES users, id_resort INTEGER NOT NULL, PRIMARY KEY (id_user, id_resort));
    CREATE TABLE IF NOT EXISTS beaten_tasks (
      id_user INTEGER REFERENCES users, id_track INTEGER NOT NULL, count INTEGER NOT NULL,
      PRIMARY KEY (id_user, id_track)))");
  features.Progress("unlocked_resorts");
  features.Progress("beaten_tasks");
  // Up to each track's tasks.
  features.ranges += [](const World& world, std::vector<Range>& ranges) {
    // One range per track, as their numbers of tasks may differ: a track with three rewards allows
    // 0 to 3.
    for (const auto& [id, track] : world.tracks)
      ranges.push_back({"beaten_tasks", "count", 0, std::ssize(track.taskRewards), {{"id_track", id}}});
  };
  features.Operation("unlockResort", Resorts);
  features.Operation("trackChallenge", Medals);
  features.Operation("task", Tasks);
  features.accountCreated += UnlockEarnedResorts;
}

}  // namespace local_server
