#pragma once

#include "engine/async/task.h"
#include "game/clubs/club_records.h"

/// Caches the player's club id, club infos and the club chest's status. Each is fetched at most once a
/// minute, and readers share a running query. A query cancelled by a restart fails its readers with
/// `RequestCanceledException`.
namespace game::ClubData {

inline constexpr double DATA_LIFETIME = 60;  ///< Seconds.

struct ClubState {
  bool isMember = false;
  int clubId = 0;
  ClubInfoData info;
};

/// The profile reports the id whenever it is loaded.
void SetClubId(int clubId);

/// 0 for a player without a club.
engine::Task<int> GetClubId();
/// Nothing when the club could not be loaded; that stands until the club data is flushed.
engine::Task<std::optional<ClubInfoData>> GetClubById(int clubId);
/// Nothing when it could not be loaded; that stands until it is forced or the chest is flushed.
engine::Task<std::optional<ClubchestStatusData>> GetClubChestInfo(bool forceQuery);
/// The player's club, if its member list confirms the membership. Nothing when the club could not be loaded.
engine::Task<std::optional<ClubState>> RefreshClubState();

/// Drops the parts that are not kept, each after its running query has stored its answer.
engine::Task<> FlushCache(bool keepClubId, bool keepClubData, bool keepClubChest);

}  // namespace game::ClubData
