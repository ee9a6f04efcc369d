#pragma once

#include "game/prelude.h"

namespace game {

/// Shows the server's maintenance notice, and restarts the game once the server has opened again.
class UIMaintenanceScreen : public Component {
  COMPONENT(UIMaintenanceScreen, Component)
 public:
  /// While it is true, an answer that mentions maintenance restarts nothing.
  static inline bool MaintenanceLoaded = false;

  /// Cancels every request and replaces all scenes with this screen.
  static void StartMaintenanceScreen(std::string notice);

  void Start() override;
  void OnDestroy() override { MaintenanceLoaded = false; }

 private:
  static inline std::string MaintenanceETAText;

  Task<> CheckForMaintenance();

  Ref<Text> eta_TMP;
};

}  // namespace game
