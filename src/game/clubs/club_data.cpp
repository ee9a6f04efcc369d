#include "game/clubs/club_data.h"

#include "game/clubs/club_api.h"
#include "game/core/profile/profile.h"
#include "game/prelude.h"
#include "game/server/request_canceled_exception.h"

namespace game::ClubData {
namespace {

template <class T>
struct TimestampedData {
  T data;
  double timestamp = WallClock::Seconds();

  bool IsFresh() const { return WallClock::Seconds() - timestamp < DATA_LIFETIME; }
};

std::optional<TimestampedData<int>> club_id;
/// Nothing for a club that could not be loaded, until the cache is flushed.
std::map<int, TimestampedData<std::optional<ClubInfoData>>> clubData;
/// Holds nothing when the status could not be loaded, until it is asked for again.
std::optional<TimestampedData<std::optional<ClubchestStatusData>>> clubChestData;

Task<> clubIdQueryTask;
Task<> clubDataQueryTask;  ///< One for all clubs.
Task<> clubChestDataQueryTask;

Task<> QueryClubById(int clubId) try {
  clubData.erase(clubId);
  std::optional<ClubInfoData> info = co_await ServerApi::GetClubInfoAsync(clubId);
  clubData.insert_or_assign(clubId, TimestampedData{std::move(info)});
} catch (const RequestCanceledException&) {
  LogCanceled("ClubData.QueryClubById");
  throw;
}

Task<> QueryClubChestInfo() try {
  clubChestData = TimestampedData{co_await ServerApi::GetClubChestInfoAsync()};
} catch (const RequestCanceledException&) {
  LogCanceled("ClubData.QueryClubChestInfo");
  throw;
}

/// Renews a stale id from the club's member list, or drops it so that the profile is asked. A club that could
/// not be loaded says nothing of the membership: the id stands.
Task<> ParseClubDataForClubId(int clubId) {
  const std::optional<ClubInfoData> info = co_await GetClubById(clubId);
  if (!info || info->FindMember(Profile::Id)) {
    SetClubId(clubId);
  } else {
    club_id.reset();
  }
}

Task<> QueryClubIdFromProfile() {
  club_id.reset();
  co_await Profile::LoadOnlineProfileDataAsync();
  // The reload reports an id whatever the answer was; it stays silent only when it is cancelled.
  if (!club_id) throw RequestCanceledException();
}

/// Clears a part once no query of it runs. A reader that wakes first may start the next one.
Task<> Flush(const Task<>* query, void (*clear)()) {
  while (!query->IsDone()) co_await *query;
  clear();
}

}  // namespace

void SetClubId(int clubId) {
  club_id = TimestampedData{clubId};
}

Task<int> GetClubId() {
  while (true) {
    if (clubIdQueryTask.IsDone()) {
      if (club_id && club_id->IsFresh()) co_return club_id->data;
      const bool hadClub = club_id && club_id->data > 0;
      clubIdQueryTask = hadClub ? ParseClubDataForClubId(club_id->data) : QueryClubIdFromProfile();
    }
    co_await clubIdQueryTask;
  }
}

Task<std::optional<ClubInfoData>> GetClubById(int clubId) {
  while (true) {
    if (clubDataQueryTask.IsDone()) {
      const auto cached = clubData.find(clubId);
      if (cached != clubData.end() && cached->second.IsFresh()) co_return cached->second.data;
      clubDataQueryTask = QueryClubById(clubId);
    }
    co_await clubDataQueryTask;
  }
}

Task<std::optional<ClubchestStatusData>> GetClubChestInfo(bool forceQuery) {
  while (true) {
    if (clubChestDataQueryTask.IsDone()) {
      if (!forceQuery && clubChestData && clubChestData->IsFresh()) co_return clubChestData->data;
      clubChestDataQueryTask = QueryClubChestInfo();
    }
    co_await clubChestDataQueryTask;
    forceQuery = false;
  }
}

Task<std::optional<ClubState>> RefreshClubState() {
  const int clubId = co_await GetClubId();
  if (clubId < 1) co_return ClubState();
  std::optional<ClubInfoData> info = co_await GetClubById(clubId);
  if (!info) co_return std::nullopt;
  if (!info->FindMember(Profile::Id)) co_return ClubState();
  co_return ClubState{true, clubId, std::move(*info)};
}

Task<> FlushCache(bool keepClubId, bool keepClubData, bool keepClubChest) {
  std::vector<Task<>> flushes;
  if (!keepClubChest) flushes.push_back(Flush(&clubChestDataQueryTask, [] { clubChestData.reset(); }));
  if (!keepClubData) flushes.push_back(Flush(&clubDataQueryTask, [] { clubData.clear(); }));
  if (!keepClubId) flushes.push_back(Flush(&clubIdQueryTask, [] { club_id.reset(); }));
  return WhenAll(flushes);
}

}  // namespace game::ClubData
