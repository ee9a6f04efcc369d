#pragma once

namespace game {

/// The menu's screens. A screen's template has the name of its value.
enum class ScreenName {
  None = 0,
  Home = 1,
  Track = 2,
  Chest = 4,
  Shop = 5,
  Clubs = 6,
  ProfileDeck = 10,
  Register = 13,
  Settings = 14,
  SingleplayerRankTable = 15,
  VersionUpdate = 17,
  Events = 18,
};

}  // namespace game
