#pragma once

#include <optional>

#include "engine/core/record.h"

namespace game {

/// The settings screen's switches. One that was never touched is on.
struct SettingsData {
  std::optional<bool> gateTrackerActive;
  std::optional<bool> ghostActive;
  std::optional<bool> chestReady;       ///< Push a message when a chest is ready.
  std::optional<bool> gameInformation;  ///< Push news of the game.
  RECORD(gateTrackerActive, ghostActive, chestReady, gameInformation)

  bool GateTrackerActive() const { return gateTrackerActive.value_or(true); }
  bool GhostActive() const { return ghostActive.value_or(true); }
  bool ChestReady() const { return chestReady.value_or(true); }
  bool GameInformation() const { return gameInformation.value_or(true); }
};

}  // namespace game
