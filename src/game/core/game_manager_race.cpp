#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/registries/track_holder.h"
#include "game/events/race/slot_machine.h"
#include "game/race/skier/skier.h"
#include "game/race/skier/skier_parameters.h"
#include "game/race_screens/in_race/gameplay_ui.h"
#include "game/server/connection_panel.h"
#include "game/server/server_api.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"

// The game manager's way into a race and back to the menu.
namespace game {
namespace {

constexpr const char* RACE_SCENE = "Slalom";

/// The track's share of a race's load progress; the scene has the rest.
constexpr float TRACK_SHARE = 0.5f;

bool IsBundled(const TrackData& track) {
  return track.loadType == TrackData::TrackLoadType::AssetBundle;
}

Task<Template> LoadTrackTemplate(TrackData track, std::shared_ptr<MyProgress> progress) {
  if (track.prefabName.empty()) {
    Log::Error("Trying to load track with empty prefabName");
    co_return {};
  }
  if (!IsBundled(track)) co_return Template::Load("Tracks/" + track.prefabName);
  if (track.assetBundleName.empty()) {
    throw DataError("Trying to load track prefab " + track.prefabName + " with empty assetBundleName");
  }
  co_await ShowDownloading(AssetBundleManager::DownloadBundleAndDependencies(track.assetBundleName));
  const Template prefab =
      co_await AssetBundleManager::LoadPrefab(track.assetBundleName, track.prefabName, std::move(progress));
  if (!prefab) throw DataError("The track " + track.trackName + " is not in its bundle");
  co_return prefab;
}

/// Makes the new race scene the active one, and only then lets an earlier race go.
Task<> SwitchToRace(Ref<Scene> race) {
  const Ref<Scene> previous = Scenes::Active();
  Scenes::SetActive(race);
  if (previous->Name() == RACE_SCENE) co_await Scenes::Unload(previous);
}

Ref<GameplayUI> HandOver(const Scene& race, const Template& prefab, bool delayStart) {
  const Ref<GameplayUI> display = race.Root().GetInChildren<GameplayUI>();
  if (!display) {
    Log::Error("GameplayUI not found in Slalom scene's {} root GameObjects", race.Root().Children().size());
    return nullptr;
  }
  if (!delayStart) display->StartCountdownSequence();
  if (prefab) display->skier->track = Instantiate(prefab);
  return display;
}

/// An event's race begins with the draw of its modifiers, if there are any to draw.
void ShowFirstScreen(GameplayUI& display, GameMode mode) {
  const bool drawsModifiers = mode == GameMode::Event && !DataHolder::definitionEventModifiers.empty();
  if (display.slotMachine) display.slotMachine->SetActive(drawsModifiers);
  if (drawsModifiers) display.SetActive(false);
}

void TellThatTheLoadFailed() {
  ModalWindow::Show(
      {.bodyText = Translate("RaceLoadFailed"), .firstButtonText = Translate("RaceLoadFailedOk")});
}

}  // namespace

Task<Ref<GameplayUI>> GameManager::PlayTrackAsync(const TrackData* track, bool delayStart) {
  if (isInTransition) co_return nullptr;
  if (!track) throw std::invalid_argument("No track is chosen");
  SetCanRestart(false);
  Log::Info("Playing track {} [id {}]", track->trackName, track->trackId);
  Track = track;
  RestoreMenuStateOnReturn = true;
  isInTransition = true;
  transitionProgress = 0;

  const Task<Ref<GameplayUI>> load = LoadRace(delayStart);
  co_await load.Settled();
  isInTransition = false;
  SetCanRestart(true);
  try {
    co_return load.Result();
  } catch (const RequestCanceledException&) {
    LogCanceled("GameManager.PlayTrackAsync");
  } catch (const std::exception&) {
    Log::Exception(std::current_exception());
    TellThatTheLoadFailed();
  }
  co_return nullptr;
}

Task<Ref<GameplayUI>> GameManager::LoadRace(bool delayStart) {
  const Task<> physics = SkierParameters::DownloadPhysicsSettings();
  const auto trackProgress = std::make_shared<MyProgress>();
  const Task<Template> track = LoadTrackTemplate(*Track, trackProgress);
  for (; !track.IsDone(); co_await EndOfFrame()) transitionProgress = trackProgress->progress * TRACK_SHARE;
  const Template prefab = co_await track;
  transitionProgress = prefab ? TRACK_SHARE : 0;
  // Before the scene, so that no failure leaves one half loaded.
  co_await physics;

  const Ref<Scene> race = co_await LoadRaceScene();
  co_await SwitchToRace(race);
  Ref<GameplayUI> display;
  try {
    display = HandOver(*race, prefab, delayStart);
  } catch (...) {
    LoadMainMenu();
    throw;
  }

  transitionProgress = 1;
  PlayMenuMusic(false);
  if (MainMenuRoot) MainMenuRoot->SetActive(false);
  if (display) ShowFirstScreen(*display, gameMode);
  co_return display;
}

/// The scene wakes only once no request is running and no connection panel is up, so that no race starts
/// behind the panel: a read or an action that waits for Retry runs no request meanwhile.
Task<Ref<Scene>> GameManager::LoadRaceScene() {
  const std::shared_ptr<SceneLoad> load = Scenes::Load(RACE_SCENE, LoadMode::Additive);
  for (const float before = transitionProgress; !load->done.IsDone(); co_await EndOfFrame()) {
    load->allowActivation = ServerApi::RunningRequests() == 0 && !ConnectionPanel::IsUp();
    transitionProgress = std::lerp(before, 1.f, load->progress);
  }
  co_return co_await load->done;
}

Task<> GameManager::RestartTrack(Ref<Object> retryButton) {
  const Ref<Button> button = retryButton->Get<Button>();
  const Ref<Text> label = retryButton->GetInChildren<Text>();
  const std::string caption = label ? label->text : "";
  if (button) button->interactable = false;

  PlayTrackAsync(Track, /*delayStart=*/Tutorial->TrackTutorialActive());
  for (; isInTransition; co_await EndOfFrame()) {
    if (label)
      label->text = Translate("LoadingPercent", {{"%s", fmt::format("{:.0f}%", transitionProgress * 100)}});
  }

  // The button is still there only if the load failed.
  if (label) label->text = caption;
  if (button) button->interactable = true;
  AfterTrackRestart.Raise();
}

Task<> GameManager::LoadMainMenu() {
  const Ref<Scene> race = Scenes::Active();
  if (race->Name() != RACE_SCENE) co_return;
  if (Track && IsBundled(*Track)) AssetBundleManager::UnloadBundle(Track->assetBundleName, true);
  PlayMenuMusic(true);
  if (const Ref<Scene> menu = Scenes::Find(MENU_SCENE)) Scenes::SetActive(menu);
  co_await Scenes::Unload(race);
  if (MainMenuRoot) MainMenuRoot->SetActive(true);
}

}  // namespace game
