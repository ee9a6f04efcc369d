#pragma once

#include <optional>
#include <string>

#include "engine/core/record.h"

namespace game {

/// The account that the server knows for this device.
struct FetchUserData {
  int id_user = 0;  ///< 0 or less: the device has no account.
  std::optional<std::string> sec_token;
  std::string welcome_message;
  std::optional<int> consent;  ///< 1 when the player agreed to data processing.
  RECORD(id_user, sec_token, welcome_message, consent)
};

struct RegisterData {
  std::optional<int> id_user;
  std::optional<std::string> errors;  ///< The text key of a refusal.
  std::optional<std::string> sec_token;
  RECORD(id_user, errors, sec_token)
};

struct ProfileData {
  std::string username;
  std::string country;
  int level = 0;
  int experience = 0;
  std::optional<int> activity_chest_points;
  std::optional<int> activity_chest_milestone;
  int money = 0;
  int gems = 0;
  std::string videoAdsVariant;
  int id_club = 0;
  std::string club_status;
  std::optional<int> progress_group;
  std::optional<int> interstitial_ads;
  RECORD(username, country, level, experience, activity_chest_points, activity_chest_milestone, money, gems,
         videoAdsVariant, id_club, club_status, progress_group, interstitial_ads)
};

/// A resort that the player has unlocked.
struct ResortData {
  int id_resort = 0;
  RECORD(id_resort)
};

}  // namespace game
