/*
 * Shows the notice and polls the server until there is none, then restarts the app. The static
 * text carries the notice from the old scene into the new one and is also the loop's condition.
 */
#include "game/core/startup/ui_maintenance_screen.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/core/app_info.h"
#include "game/core/game_manager.h"
#include "game/server/server_api.h"

namespace game {
namespace {

constexpr float POLL_SECONDS = 30;

}  // namespace

DESCRIBE(UIMaintenanceScreen) {
  FIELDS(eta_TMP);
}

void UIMaintenanceScreen::StartMaintenanceScreen(std::string notice) {
  ServerApi::Reset();
  // Stored before the scene loads, because the new screen's polling reads it as soon as it starts.
  MaintenanceETAText = std::move(notice);
  Scenes::Load("MaintenanceScreen");
}

void UIMaintenanceScreen::Start() {
  // The answer that brought the news has also asked for a restart.
  GameManager::CancelScheduling();
  GameManager::SetCanRestart(true);
  MaintenanceLoaded = true;
  ServerApi::Open();
  CheckForMaintenance();
}

Task<> UIMaintenanceScreen::CheckForMaintenance() try {
  while (!MaintenanceETAText.empty()) {
    eta_TMP->text = MaintenanceETAText;
    co_await WaitForRealSeconds(POLL_SECONDS);
    // The screen may have been destroyed during the wait, and its text must not be touched then.
    if (!IsAlive()) co_return;
    Log::Info("Checking appinfo");
    // An empty result ends the loop. A changed notice is shown in the next round.
    MaintenanceETAText = AppInfoManager::IsUnderMaintenance(co_await ServerApi::GetAppInfoAsync(""));
  }
  MaintenanceLoaded = false;
  GameManager::RestartApp();
} catch (const RequestCanceledException&) {
  LogCanceled("UIMaintenanceScreen.CheckForMaintenance");
}

}  // namespace game
