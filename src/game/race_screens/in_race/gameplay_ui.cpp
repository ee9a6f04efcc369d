/*
 * Runs the race display by setting animator triggers and switching scene objects on and off. Game
 * events reach it between OnEnable and OnDisable, while the methods listed as handlers are there
 * for the scene to call. OnPause freezes the race and swaps the race view for the menu, and
 * OnContinue reverses that. Update rewrites the clock at intervals and also pauses the race when
 * the connection panel comes up. The isLeaving flag, set by a restart or a give-up, blocks
 * OnContinue.
 */
#include "game/race_screens/in_race/gameplay_ui.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/events/race/event_rewards_screen.h"
#include "game/events/race/slot_machine.h"
#include "game/menu/settings/ui_setting_screen.h"
#include "game/race/game_events.h"
#include "game/race/ghost/ghost_player.h"
#include "game/race/ghost/ghost_recorder.h"
#include "game/race/look/skier_animator_delegate.h"
#include "game/race/race_time.h"
#include "game/race/skier/skier.h"
#include "game/server/connection_panel.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

constexpr float START_BOOST_SECONDS = 3;
constexpr float START_BOOST_POWER = 3;

// Switches the parent rather than the text, so that the box around it goes too.
void ShowBoxOf(const Ref<Text>& text, bool show) {
  text->Owner().Parent()->SetActive(show);
}

}  // namespace

DESCRIBE(GameplayUI) {
  FIELDS(skier, ghostRecorder, ghost, tracker, settingsUI, animator, raceUI, pauseMenuUI, playerInfoUI,
         pauseButton, splitTimes, blurredBackground, checkpointFadeScreen, timeText, penaltyText,
         penaltyNotification, penaltyNotificationText, crashedScreen, crashedSequence,
         crashedScreenExitButton, crashedRestartButton, pauseRestartButton, pauseGiveUpButton,
         finishedSequence, finishedTime, refreshInterval, skipFinishAnimationDelay, afterLevelUI);
  FIELDS(pauseEventAttemps, crashedEventAttemps);
  OPTIONAL_FIELDS(slotMachine, eventRewardsScreen);
  HANDLERS(OnPause, OnContinue, OnSettingsClick, OnRestartPressed, OnGiveUpButtonClick,
           DisableCountdownSequence, PlayBeep, StartSkiing, OnFadeComplete);
}

void GameplayUI::OnEnable() {
  GameEvents::OnMissGate.Add(this, &GameplayUI::OnMissGate);
  GameEvents::OnKnockGate.Add(this, &GameplayUI::HidePenaltyNotification);
  GameEvents::OnPassGate.Add(this, &GameplayUI::HidePenaltyNotification);
  // Crash and finish play out over several frames, so each handler starts a routine instead of
  // doing the work inside the event.
  GameEvents::OnCrashed.Add(this, [this] { StartRoutine(PlayCrash()); });
  GameEvents::OnFinish.Add(this, [this] { StartRoutine(PlayFinish()); });
  GameEvents::OnCheckPoint.Add(this, [this] { animator->SetTrigger("Checkpoint"); });
  GameEvents::OnCheckpointRestart.Add(this, [this] { animator->SetTrigger("Reset"); });
}

void GameplayUI::OnDisable() {
  // Removes the lambdas as well, which could not be named one by one. OnEnable adds the whole set
  // again.
  GameEvents::UnsubscribeAll(this);
}

void GameplayUI::Start() {
  // Subscribed before the saved settings load, so that a change raised during loading already
  // reaches the ghost and the tracker.
  settingsUI->OnRaceAidsChanged.Add(this, &GameplayUI::ShowRaceAids);
  settingsUI->LoadPreviousSettings();
  if (GameManager::Instance()->gameMode == GameMode::Event) checkpointFadeScreen->SetActive(false);
}

// The pause button is hidden after a crash or a finish, so the automatic pause does not cut into
// those sequences. The IsPaused check keeps OnPause from running again each frame. Nothing here
// resumes the race once the connection panel is gone; that takes OnContinue.
void GameplayUI::Update() {
  // Behind the connection panel the player cannot steer, so the race waits in its pause.
  if (ConnectionPanel::IsUp() && pauseButton->IsActiveInHierarchy() && !skier->IsPaused()) OnPause();
  timeElapsed += Time::DeltaTime();
  if (timeElapsed <= refreshInterval) return;
  timeText->text = RaceTime::Display(skier->timer.mainGameTimer);
  // Keeps the remainder, so the refresh rate does not drift with the frame rate. With an interval
  // of 0.05, an elapsed 0.064 refreshes the text and carries 0.014 over; a long frame of 0.12
  // refreshes once and carries 0.02.
  timeElapsed = std::fmod(timeElapsed, refreshInterval);
}

void GameplayUI::StartCountdownSequence() {
  animator->SetTrigger("StartCountdown");
}

void GameplayUI::DisableCountdownSequence() {
  // Clears a trigger that no transition has used yet, which could otherwise start the countdown a
  // second time.
  animator->ResetTrigger("StartCountdown");
}

void GameplayUI::PlayBeep(const Sound& clip) {
  AudioManager::Instance()->PlaySfx(clip);
}

void GameplayUI::StartSkiing() {
  skier->StartSkiing(START_BOOST_SECONDS, START_BOOST_POWER);
  skier->GetInChildren<SkierAnimatorDelegate>()->StartRacing();
}

void GameplayUI::HideAllUI(bool hide) {
  if (!hide) return;
  ToogleTimer(false);
  for (const Ref<Object>& part : {playerInfoUI, pauseButton, pauseMenuUI, blurredBackground})
    part->SetActive(false);
}

void GameplayUI::TriggerPerfectText() {
  animator->SetTrigger("Perfect");
}

void GameplayUI::ToogleTimer(bool isVisible) {
  ShowBoxOf(timeText, isVisible);
  ShowBoxOf(penaltyText, isVisible);
}

void GameplayUI::OnMissGate() {
  // Comes first, because the texts below read the skier's penalty totals.
  skier->MissGate();
  // Showing the notice anew restarts its animation.
  penaltyNotification->SetActive(false);
  penaltyNotification->SetActive(true);
  // While the total is still zero, the value of a single penalty is shown instead. The format pads
  // to five characters: 3 becomes "+ 03.00" and 12.5 becomes "+ 12.50".
  const float total = skier->TotalPenalty() > 0 ? skier->TotalPenalty() : skier->PenaltyValue();
  penaltyText->text = fmt::format("+ {:05.2f}", total);
  penaltyNotificationText->text =
      Translate("RacePenalty", {{"{seconds}", RaceTime::Trimmed(skier->PenaltyValue(), 1)}});
  // The exchange returns the old flag, so the box slides in at the first miss, and later misses
  // just change its text.
  if (!std::exchange(penaltyShowed, true)) animator->SetTrigger("PenaltyBoxSlideIn");
}

void GameplayUI::HidePenaltyNotification() {
  penaltyNotification->SetActive(false);
}

void GameplayUI::OnFadeComplete() {
  GameEvents::OnCheckpointResume.Raise();
}

void GameplayUI::OnPause() {
  // Speed 0 holds the animation at its current point, and OnContinue lets it run on from there.
  animator->speed = 0;
  skier->PauseSkiing();
  ToogleTimer(false);
  raceUI->SetActive(false);
  pauseMenuUI->SetActive(true);
  // Decided anew at each pause, which is why OnContinue does not touch this button.
  pauseGiveUpButton->SetActive(MayLeaveRace());
  ShowEventAttempts();
  blurredBackground->SetActive(true);
}

void GameplayUI::OnContinue() {
  // The menu stays tappable while a restart or give-up waits for its requests. Resuming then would
  // set the skier moving in a race that is being left.
  if (isLeaving) return;
  animator->speed = 1;
  skier->ContinueSkiing();
  ToogleTimer(true);
  raceUI->SetActive(true);
  pauseMenuUI->SetActive(false);
  blurredBackground->SetActive(false);
}

void GameplayUI::OnSettingsClick() {
  settingsUI->SetActive(true);
}

void GameplayUI::ShowRaceAids(bool showGhost, bool showTracker) {
  ghost->SetVisible(showGhost);
  tracker->SetActive(showTracker);
}

}  // namespace game
