/*
 * Caches the server's rankings by resort and answers the screens' questions from that cache. A
 * fetch files each entry that names a track under both the resort and the track, adds the player's
 * best times, and then raises OnDataRefreshed. The getters never ask the server: until a fetch has
 * succeeded they give null, nothing, 0 or an empty table.
 */
#include "game/race_screens/ranking/resort_info.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/race_screens/ranking/standings.h"
#include "game/server/request_canceled_exception.h"

namespace game {
namespace {

/// The rows of an excerpt below its leader.
constexpr int ROWS_AROUND_PLAYER = 4;

// GetResortInfo and GetTrackInfo hand out pointers into this map. A std::map leaves its elements
// in place when others are inserted; a container that moves them would break those pointers.
std::map<int, ResortInfo> resortsInfo;

/// -1 when the player is not in the table.
int PlayerIndex(const RankTable& table) {
  // The -1 suits callers that add 1: a missing player becomes place 0 in GetPlayerPosition and row
  // 0 in the excerpt's arithmetic.
  return IndexOfUser(table, Profile::Id).value_or(-1);
}

/// Every entry overwrites the resort's own fields, which the cup's entry, coming last, thus decides.
void StoreEntry(ResortInfo& resort, const RankingData& entry,
                const std::vector<MultiplayerOpponent>& opponents) {
  resort.start = entry.start;
  resort.end = entry.end;
  resort.rarity = entry.id_rarity;
  resort.novice = ParseNumber<int>(entry.novice).value_or(0);
  resort.allOverallTimes = entry.table;
  resort.filteredOverallTimes = TrackInfo::GetFilteredTrackTimes(entry.table);

  // The caller must have checked that id_track is set. A track already cached keeps its
  // playerBestTime, which is not written here.
  TrackInfo& track = resort.tracksInfo[*entry.id_track];
  track.rarity = entry.id_rarity;
  track.allTrackTimes = entry.table;
  track.filteredTrackTimes = resort.filteredOverallTimes;
  const auto opponent = std::ranges::find(opponents, *entry.id_track, &MultiplayerOpponent::id_track);
  track.nextOpponent = opponent == opponents.end() ? std::nullopt : std::optional(*opponent);
}

}  // namespace

Task<> ResortInfo::FetchResortInfo(int resortId) try {
  const std::optional<MpResortData> data = co_await ServerApi::GetResortRankingAsync(resortId);
  if (!data) throw std::runtime_error(fmt::format("The server gave no ranking of resort {}", resortId));
  // The cache is first touched here, after the answer has proved good, so a failed or cancelled
  // fetch leaves the earlier data whole. Tracks that the new answer does not mention keep what
  // they had.
  ResortInfo& resort = resortsInfo[resortId];
  for (const RankingData& entry : data->rankingData) {
    if (entry.id_track) StoreEntry(resort, entry, data->nextOpponents);
  }
  for (const UserTrackTimeData& time : data->userTrackTimes) {
    // A time for a track without a ranking entry creates that track with empty tables, so a
    // non-null TrackInfo does not promise a leaderboard.
    resort.tracksInfo[time.id_track].playerBestTime = time.finalTime;
  }
  OnDataRefreshed.Raise();
} catch (const RequestCanceledException&) {
  LogCanceled("FetchResortInfo");
}

const ResortInfo* ResortInfo::GetResortInfo(int resortId) {
  const auto found = resortsInfo.find(resortId < 0 ? GameManager::Instance()->CurrentResortID : resortId);
  return found == resortsInfo.end() ? nullptr : &found->second;
}

const TrackInfo* TrackInfo::GetTrackInfo(int trackId, int resortId) {
  const ResortInfo* resort = ResortInfo::GetResortInfo(resortId);
  if (!resort) return nullptr;
  const auto found = resort->tracksInfo.find(trackId);
  return found == resort->tracksInfo.end() ? nullptr : &found->second;
}

std::shared_ptr<MultiplayerOpponent> TrackInfo::GetNextOpponent(int trackId) {
  const TrackInfo* track = GetTrackInfo(trackId);
  return track && track->nextOpponent ? std::make_shared<MultiplayerOpponent>(*track->nextOpponent) : nullptr;
}

std::optional<std::string> TrackInfo::GetBestTimeOnTrack(int trackId) {
  const TrackInfo* track = GetTrackInfo(trackId);
  return track ? track->playerBestTime : std::nullopt;
}

int TrackInfo::GetPlayerPosition(int trackId) {
  const TrackInfo* track = GetTrackInfo(trackId);
  // The place comes from the row's index, not from the server's position: row 0 is place 1, and a
  // missing player gives -1 + 1 = 0.
  return track ? PlayerIndex(track->allTrackTimes) + 1 : 0;
}

RankTable TrackInfo::GetFilteredTrackTimes(int trackId) {
  const TrackInfo* track = GetTrackInfo(trackId);
  return track ? track->filteredTrackTimes : RankTable();
}

RankTable TrackInfo::GetFilteredTrackTimes(const RankTable& trackTimes) {
  if (trackTimes.empty()) return {};
  // The excerpt ends one row below the player, but no earlier than row 4 and no later than the
  // table's end. With 20 rows and the player in row 9, last is 10 and rows 7 to 10 follow the
  // leader; in row 19, rows 16 to 19 do. A player in row 2, or in none, gives rows 1 to 4.
  const int rowBelowPlayer = PlayerIndex(trackTimes) + 1;
  const int last =
      std::min(std::max(rowBelowPlayer, ROWS_AROUND_PLAYER), static_cast<int>(trackTimes.size()) - 1);
  RankTable excerpt{trackTimes.front()};
  // Starting no earlier than 1 keeps the leader from appearing twice. In a table of one row last
  // is 0, so the loop adds nothing.
  for (int i = std::max(last - ROWS_AROUND_PLAYER + 1, 1); i <= last; ++i) {
    excerpt.push_back(trackTimes[i]);
    excerpt.back().idxInTable = i;
  }
  return excerpt;
}

}  // namespace game
