#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/collection/cards/card_data.h"
#include "game/core/definitions/resort_definitions.h"
#include "game/core/profile/profile_data.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/server/action_key.h"

/// The account's operations. A read gives none when the answer has errors or cannot be read.
namespace game::ServerApi {

struct PlayerData {
  ProfileData profileData;
  std::vector<ResortData> resorts;
  std::vector<ResortCompletedTask> tasks;
  std::vector<DefinitionResortUnlock> resortMedals;
  std::vector<CardData> cards;
  std::vector<SkillData> skills;
};

/// A device without an account gets a record whose id is 0.
engine::Task<std::optional<FetchUserData>> FetchUserAsync();
/// An answer with errors gives the empty record.
engine::Task<RegisterData> RegisterNewUserAsync(std::string userName, std::string country);
engine::Task<std::optional<ProfileData>> GetProfileAsync();
engine::Task<std::optional<PlayerData>> GetPlayerData();
engine::Task<std::optional<std::vector<DefinitionResortUnlock>>> GetResortMedalsAsync();
/// Every task that the server counts as beaten, of every track.
engine::Task<std::optional<std::vector<ResortCompletedTask>>> GetCompletedTasksAsync();

engine::Task<> ChangeUserSettingsAsync(std::string columnName, std::string columnValue);
/// Reports that the player opened a push message.
engine::Task<> TrackNotificationAsync(int notificationId);
/// True when the server kept the answer. It goes out before other requests that wait for their turn, so that
/// a game closed soon after the answer still keeps it.
engine::Task<bool> SetGDPRAsync(bool agreement, ActionKey key = {});
/// Clears the notice that freeride has been unlocked.
engine::Task<> FreerideNotification();

}  // namespace game::ServerApi
