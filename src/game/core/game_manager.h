#pragma once

#include <map>
#include <string>

#include "game/core/modes.h"
#include "game/menu/shell/screen_params.h"
#include "game/prelude.h"

namespace engine {
class Scene;
}

namespace game {

class GameplayUI;
class TutorialStateHandler;
class UIMainMenu;
struct TrackData;

/// Lives from the splash screen to the next restart. It holds what the screens and the race share, moves
/// between the menu and the race, and restarts the application.
class GameManager : public Component {
  COMPONENT(GameManager, Component)

 public:
  /// Empty between a restart's teardown and the new splash screen.
  static Ref<GameManager> Instance() { return instance; }

  // The race that is chosen, under way or just over.

  /// Points into the track registry; null until a track is chosen.
  const TrackData* Track = nullptr;
  GameMode gameMode = GameMode::Normal;
  TrackMode trackMode = TrackMode::Alpine;
  bool GhostOn = false;
  bool TrackerOn = false;
  /// The finish time with penalties, as shown.
  std::string TrackTime;
  Event<> AfterTrackRestart;

  /// Loads the race scene and the track, and starts the countdown unless `delayStart`. `track` is an entry of
  /// the track registry. Gives nothing when another race is loading already, or when the load fails.
  Task<Ref<GameplayUI>> PlayTrackAsync(const TrackData* track, bool delayStart);
  /// Races `Track` again, showing the load's progress on the button.
  Task<> RestartTrack(Ref<Object> retryButton);
  /// Leaves the race for the menu.
  Task<> LoadMainMenu();
  bool IsInTransition() const { return isInTransition; }
  /// Of the race being loaded, 0..1.
  float TransitionProgress() const { return transitionProgress; }

  // The menu.

  Ref<UIMainMenu> MainMenu;
  /// Hidden during a race.
  Ref<Object> MainMenuRoot;
  Ref<TutorialStateHandler> Tutorial;
  Event<> OnMainMenuLoaded;
  /// The screen to show after a race, recorded by the screens that lead to one.
  MenuState MenuStateToRestore{ScreenName::Home};
  /// Set by every race start.
  bool RestoreMenuStateOnReturn = false;
  bool RegistrationNeeded = false;
  int CurrentResortID = 0;
  /// The item that the resort slider last settled on.
  int SelectedResortNum = 0;

  void NewLastTrackInResorts(int resortId, int trackIndex) { lastTrackInResorts[resortId] = trackIndex; }
  int GetLastTrackInCurrentResort() const;
  /// The index of the track with the lowest open task, or else of the one last selected.
  int GetBestTrackInCurrentResort() const;

  // The store.

  /// From the last purchase that the server validated.
  std::string PaymentHash;

  // Restarts.

  /// Raised before anything is torn down.
  Event<> OnBeforeRestartScreen;

  /// Goes back to the splash screen: now, or as soon as restarts are allowed again.
  static void RestartApp();
  static bool CanRestart() { return canRestart; }
  /// A flow that must not be cut short forbids restarts while it runs. Allowing them runs a scheduled one.
  static void SetCanRestart(bool allowed);
  static bool IsRestartScheduled() { return restartScheduled; }
  static void CancelScheduling();

  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  static constexpr const char* MENU_SCENE = "NewMainMenu";

  static void SetRestartScheduled(bool scheduled);
  static void ForceRestart();
  static void TearDown();
  static void PlayMenuMusic(bool play);

  Task<Ref<GameplayUI>> LoadRace(bool delayStart);
  Task<Ref<Scene>> LoadRaceScene();
  void SceneLoadedHandler();
  void CheckAndRestart();
  /// Tells the player that a link has no program to open it, and gives its address instead.
  static void SayCannotOpen(const std::string& url);

  static inline Ref<GameManager> instance;
  static inline bool canRestart = true;
  static inline bool restartScheduled = false;

  /// Seconds in the background after which the application restarts.
  float restartTime = 300;
  WallClock::TimePoint pausedAt;
  std::map<int, int> lastTrackInResorts;
  bool isInTransition = false;
  float transitionProgress = 0;
};

}  // namespace game
