/*
 * Keeps one manager alive across scene loads, picks the track that a resort opens on, and takes
 * the application back to the splash screen. A return from a long pause leads through
 * `CheckAndRestart` to `RestartApp`, which either restarts at once or leaves a scheduled flag that
 * `SetCanRestart` picks up later. Both flags are static, so they outlive the manager that a
 * restart destroys. The teardown runs in a fixed order: running flows and requests end first, then
 * objects are hidden, the manager is dropped, and shared state is reset.
 */
#include "game/core/game_manager.h"

#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "engine/ui/pointer.h"
#include "game/ads/ad_mob.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/platform/remote_logger.h"
#include "game/server/server_api.h"
#include "game/shop/ui_shop_screen.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

constexpr const char* RESTART_SCENE = "RestartScreen";
constexpr const char* SPLASH_SCENE = "SplashScreen";

// Larger than any real task number, so it loses every comparison and marks a track with nothing
// left to do.
constexpr int NO_OPEN_TASK = std::numeric_limits<int>::max();

int LowestOpenTask(int trackId) {
  int lowest = NO_OPEN_TASK;
  if (const auto* opponents = DataHolder::definitionOpponentsMap.Find(trackId)) {
    for (const SingleplayerOpponent& opponent : *opponents) {
      if (!ResortCompletedTask::IsTaskCompleted(trackId, opponent.num_task))
        lowest = std::min(lowest, opponent.num_task);
    }
  }
  return lowest;
}

const char* TruthText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

DESCRIBE(GameManager) {
  FIELDS(restartTime);
}

// A second manager destroys itself before it subscribes to anything. After a restart the next one
// passes this check, because `TearDown` has emptied `instance`.
void GameManager::Awake() {
  if (instance) return DestroyObject();
  instance = this;
  Tutorial = Get<TutorialStateHandler>();
  Owner().KeepAcrossScenes();
  // Gives `CheckAndRestart` a valid starting point even if a resume arrives before the first
  // pause.
  pausedAt = WallClock::Now();
  Scenes::OnLoaded.Add(this, &GameManager::SceneLoadedHandler);
  Device::OnCannotOpen.Add(this, &GameManager::SayCannotOpen);
}

void GameManager::SayCannotOpen(const std::string& url) {
  ModalWindow::Show({.bodyText = Translate("LinkCannotOpen", {{"{url}", RichText::Literal(url)}}, {},
                                           "There is no browser on this device to open the link. Its "
                                           "address is:\n{url}"),
                     .firstButtonText = Translate("OK", {}, {}, "OK")});
}

// A race scene loaded on top leaves the menu scene in place, so this starts the menu music then
// too; `LoadRace` stops it once the race is ready.
void GameManager::SceneLoadedHandler() {
  if (Scenes::Find(MENU_SCENE)) PlayMenuMusic(true);
}

void GameManager::PlayMenuMusic(bool play) {
  if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayMusic(play);
}

int GameManager::GetLastTrackInCurrentResort() const {
  return lastTrackInResorts.contains(CurrentResortID) ? lastTrackInResorts.at(CurrentResortID) : 0;
}

// With lowest open tasks 3, 2 and 2 the result is index 1: the strict comparison keeps the
// earliest track on a tie. If every track is finished, nothing beats `NO_OPEN_TASK` and the last
// selected index stands.
int GameManager::GetBestTrackInCurrentResort() const {
  int best = GetLastTrackInCurrentResort();
  int lowestTask = NO_OPEN_TASK;
  for (int index = 0; const DefinitionResort& track : DataHolder::GetResortTracks(CurrentResortID)) {
    if (const int task = LowestOpenTask(track.id_track); task < lowestTask) {
      lowestTask = task;
      best = index;
    }
    ++index;
  }
  return best;
}

void GameManager::OnApplicationPause(bool paused) {
  Log::Info("OnApplicationPause({})", TruthText(paused));
  if (paused) {
    pausedAt = WallClock::Now();
  } else {
    CheckAndRestart();
  }
}

// With the default of 300 seconds, a pause of 299 changes nothing and one of 300 restarts,
// provided the tutorial is over.
void GameManager::CheckAndRestart() {
  if (WallClock::Now() - pausedAt < std::chrono::duration<float>(restartTime)) return;
  Log::Info("Tutorial State before restarting: {}", EnumName(Tutorial->CurrentState()));
  if (Tutorial->CurrentState() == TutorialState::ENDTUTORIAL) RestartApp();
}

void GameManager::RestartApp() {
  if (canRestart) return ForceRestart();
  Log::Info("Scheduling restart");
  SetRestartScheduled(true);
  Scenes::Load(RESTART_SCENE, LoadMode::Additive);
}

// Allowing restarts clears the schedule before it calls `RestartApp`, so a scheduled restart runs
// once. Without a manager the schedule is kept for a later call.
void GameManager::SetCanRestart(bool allowed) {
  Log::Info("Setting canRestart = {}", TruthText(allowed));
  canRestart = allowed;
  if (!allowed || !restartScheduled || !instance) return;
  SetRestartScheduled(false);
  RestartApp();
}

void GameManager::CancelScheduling() {
  SetRestartScheduled(false);
}

void GameManager::SetRestartScheduled(bool scheduled) {
  Log::Info("Setting restartScheduled = {}", TruthText(scheduled));
  restartScheduled = scheduled;
}

void GameManager::ForceRestart() {
  // Forbidden first, so that a restart requested during the teardown is scheduled instead of
  // starting a second teardown inside this one.
  SetCanRestart(false);
  Log::Info("Forcing restart");
  if (instance) instance->OnBeforeRestartScreen.Raise();

  RemoteLogger::sendEnabled = false;
  // A standard exception in here is only logged, so the splash screen still loads after a teardown
  // that stopped halfway.
  try {
    Scenes::Load(RESTART_SCENE, LoadMode::Additive);
    TearDown();
  } catch (const std::exception& failure) {
    Log::Error("Could not delete objects: {}\n", failure.what());
  }
  RemoteLogger::sendEnabled = true;
  Log::Info("RestartApp() done");
  UIShopScreen::forceRefresh = true;
  Scenes::Load(SPLASH_SCENE);
}

void GameManager::TearDown() {
  // Every flow of the game that ends unwinds at its next resumption, whatever it was waiting for.
  Generation::End();
  // Then what would answer the game that ends: its requests, and those it makes until the next start-up.
  AdMob::Reset();
  ServerApi::Reset();
  // What is destroyed lives until the end of the frame, and must not play on without a manager or a profile.
  if (instance && instance->MainMenuRoot) instance->MainMenuRoot->SetActive(false);
  for (const Ref<Object>& object : Scenes::Active()->Root().Children()) object->SetActive(false);

  // Before the resets, so that the next splash screen gets its own manager even if a reset fails.
  if (const Ref<GameManager> manager = std::exchange(instance, nullptr)) {
    // `instance` is already empty here, so the menu root is reached through the local reference.
    if (manager->MainMenuRoot) manager->MainMenuRoot->Destroy();
    manager->DestroyObject();
  }
  Profile::Reset();
  AssetBundleManager::Reset();
  Scenes::Active()->Root().DestroyChildren();
  // Whatever switched input off is gone and cannot switch it on again.
  Pointer::SetEnabled(true);
}

}  // namespace game
