#pragma once

#include "engine/audio/sound.h"
#include "game/prelude.h"

namespace game {

class EventRewardsScreen;
class GhostPlayer;
class GhostRecorder;
class Skier;
class SlotMachine;
class UISettingScreen;

/// The display of the race scene: countdown, clock, penalties and pause (gameplay_ui.cpp), and the ways in
/// which a race ends (gameplay_ui_ending.cpp).
class GameplayUI : public Component {
  COMPONENT(GameplayUI, Component)

 public:
  Ref<Skier> skier;
  /// The draw of modifiers that comes before an event race.
  Ref<SlotMachine> slotMachine;

  void StartCountdownSequence();
  /// For the tutorial. `false` does nothing.
  void HideAllUI(bool hide);
  void TriggerPerfectText();
  void ToogleTimer(bool isVisible);

  /// Hands the finished race on, once.
  Task<> ShowVerdictScreen();
  bool VerdictScreenActivated() const { return verdictScreenActivated; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void DisableCountdownSequence();
  void PlayBeep(const Sound& clip);
  void StartSkiing();
  void OnMissGate();
  void HidePenaltyNotification();
  void OnFadeComplete();
  void OnPause();
  void OnContinue();
  void OnSettingsClick();
  void ShowRaceAids(bool showGhost, bool showTracker);

  Routine PlayCrash();
  Routine PlayFinish();
  Routine ShowFinishSequence();
  Task<> OnContinuePressed();
  Task<> OnGiveUpButtonClick();
  Task<> OnRestartPressed();

  void ShowEventAttempts();
  /// Spends an attempt and reports the run that is given up for it. False when no run may begin.
  Task<bool> BeginNextEventRun();
  /// Collects and shows what the modifiers pay. Other races have nothing to report.
  Task<> ReportEventRun();

  Ref<GhostRecorder> ghostRecorder;
  Ref<GhostPlayer> ghost;
  Ref<Object> tracker;
  Ref<UISettingScreen> settingsUI;
  Ref<Animator> animator;
  Ref<Object> raceUI, pauseMenuUI, playerInfoUI, pauseButton, splitTimes;
  Ref<Object> blurredBackground, checkpointFadeScreen;
  /// Each sits in a box that is shown and hidden with it.
  Ref<Text> timeText, penaltyText;
  Ref<Object> penaltyNotification;
  Ref<Text> penaltyNotificationText;
  Ref<Object> crashedScreen, crashedSequence, crashedScreenExitButton;
  Ref<Button> crashedRestartButton, pauseRestartButton;
  Ref<Object> pauseGiveUpButton;
  Ref<Animator> finishedSequence;
  Ref<Text> finishedTime;
  Ref<Object> afterLevelUI;
  Ref<EventRewardsScreen> eventRewardsScreen;
  /// Each sits in a box that is shown only in a ranked event race.
  Ref<Text> pauseEventAttemps, crashedEventAttemps;
  /// Seconds between refreshes of the clock's text.
  float refreshInterval = 0.05f;
  /// How long a finger must stay down after the finish to skip its sequence.
  float skipFinishAnimationDelay = 1;

  float timeElapsed = 0;
  bool penaltyShowed = false;
  bool finished = false;
  bool verdictScreenActivated = false;
  /// A restart or a give-up is under way, and further taps are ignored.
  bool isLeaving = false;
};

}  // namespace game
