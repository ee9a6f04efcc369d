#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/race/analytics_data.h"
#include "game/race/ghost/ghost_recorder.h"
#include "game/race/look/animators.h"
#include "game/race/race_time.h"
#include "game/race/skier/skier.h"
#include "game/race_screens/in_race/gameplay_ui.h"
#include "game/race_screens/ranking/result_data.h"
#include "game/server/connection_panel.h"
#include "game/server/request_canceled_exception.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

using enum AnalyticsData::SkierStatus;

constexpr float CRASH_SCREEN_DELAY = 0.2f;
constexpr float CRASH_SEQUENCE_DELAY = 0.8f;
/// How long the finish sequence stays after its animation.
constexpr float FINISH_LINGER_SECONDS = 1;

/// Slot fetches after the chest race, each after a press of Retry but the first. The server may have had no
/// free slot, so the tutorial goes on with an empty one after these.
constexpr int MOST_CHEST_FETCHES = 3;

/// The tutorial cannot go on without the chest that this result earns, so a refused upload is asked again
/// behind the connection panel, as a lost one is. The result's key makes it one race to the server, however
/// often it is sent.
Task<> UploadChestRace() {
  while (!co_await ServerApi::SendLevelResultAsync(*DataHolder::currentUserPlayer)) {
    co_await ConnectionPanel::Hold().WaitForRetry();
  }
}

/// A refused fetch leaves the slots as they were before the race, without the chest that the tutorial points
/// to next.
Task<> FetchEarnedChest() {
  for (int fetches = 0; fetches < MOST_CHEST_FETCHES; ++fetches) {
    if (fetches > 0) co_await ConnectionPanel::Hold().WaitForRetry();
    co_await Profile::LoadChests();
    if (Profile::EquippedChests.front()->status != CooldownChestStatus::NO_CHEST) co_return;
  }
}

/// The second tutorial race has no opponent and no after-race screen. Its result earns the first chest.
Task<> FinishTutorialRaces() {
  co_await UploadChestRace();
  SendTutorialStep(static_cast<int>(TutorialState::CLICKONCHEST), "GameplayUI.OnContinuePressed");
  co_await Profile::LoadOnlineProfileDataAsync();
  co_await FetchEarnedChest();
  AnalyticsData::SendKPI(FINISH_TUTORIAL);
  GameManager::Instance()->LoadMainMenu();
}

bool IsInputHeld() {
  return Input::FirstTouch() || !Input::Typing().empty();
}

}  // namespace

Routine GameplayUI::PlayCrash() {
  co_await WaitForSeconds(CRASH_SCREEN_DELAY);
  if (finished) co_return;
  for (const Ref<Object>& part : {penaltyNotification, pauseButton, playerInfoUI}) part->SetActive(false);
  crashedScreen->SetActive(true);
  ShowEventAttempts();
  crashedScreenExitButton->SetActive(MayLeaveRace());

  co_await WaitForSeconds(CRASH_SEQUENCE_DELAY);
  if (finished) co_return;
  crashedSequence->SetActive(true);
  blurredBackground->SetActive(true);
}

Routine GameplayUI::PlayFinish() {
  finished = true;
  DataHolder::currentUserPlayer->finalTime = RaceTime::Server(skier->TotalTimeWithPenalty());
  DataHolder::currentUserPlayer->resultKey = {};
  for (const Ref<Object>& part : {penaltyNotification, pauseButton, playerInfoUI}) part->SetActive(false);
  // A fallen skier may still slide across the line.
  for (const Ref<Object>& part : {crashedScreen, crashedSequence}) part->SetActive(false);

  float held = 0;
  for (co_await EndOfFrame(); held < skipFinishAnimationDelay && IsInputHeld(); co_await EndOfFrame()) {
    held += Time::DeltaTime();
  }
  if (held < skipFinishAnimationDelay) co_await ShowFinishSequence();
  co_await ReportEventRun();
  ShowVerdictScreen();
}

Routine GameplayUI::ShowFinishSequence() {
  finishedTime->text =
      fmt::format("{} {}", Translate("Time"), RaceTime::Display(skier->TotalTimeWithPenalty()));
  finishedSequence->SetActive(true);
  blurredBackground->SetActive(true);
  const float wait = finishedSequence->CurrentLength() + FINISH_LINGER_SECONDS;
  for (float elapsed = 0; elapsed < wait && !IsInputHeld(); elapsed += Time::DeltaTime())
    co_await EndOfFrame();
  finishedSequence->SetActive(false);
}

Task<> GameplayUI::ShowVerdictScreen() {
  if (skier->isDebugPlay) {
    pauseRestartButton->SetActive(true);
    co_return;
  }
  if (verdictScreenActivated) co_return;
  blurredBackground->SetActive(false);
  skier->OnFinishRacingCallback.Raise();
  co_await OnContinuePressed();
  if (!IsAlive()) co_return;
  ToogleTimer(false);
  splitTimes->SetActive(false);
  crashedScreen->SetActive(false);
  verdictScreenActivated = true;
}

Task<> GameplayUI::OnContinuePressed() try {
  AudioManager::Instance()->StopAllSFX();
  if (TutorialReached(TutorialState::CLICKTOOPENCHEST)) {
    ghostRecorder->StopRecording(skier->TotalTimeWithPenalty(), true);
    afterLevelUI->SetActive(true);
    skier->SetActive(false);
  } else if (TutorialReached(TutorialState::CLICKONCHEST) &&
             !TutorialReached(TutorialState::CLICKTOSTARTOPENCHEST)) {
    co_await FinishTutorialRaces();
  }
} catch (const RequestCanceledException&) {
  LogCanceled("GameplayUI.OnContinuePressed");
}

Task<> GameplayUI::OnGiveUpButtonClick() {
  if (std::exchange(isLeaving, true)) co_return;
  skier->Get<Animators>()->body->SetActive(false);
  ghostRecorder->SetEnabled(false);
  AudioManager::Instance()->StopAllSFX();
  co_await ReportEventRun();
  if (!IsAlive()) co_return;
  SetRaceTimeScale(1);
  AnalyticsData::SendKPI(skier->IsPaused() ? PAUSE_EXIT : WASTE_EXIT);
  GameManager::Instance()->LoadMainMenu();
}

Task<> GameplayUI::OnRestartPressed() {
  if (std::exchange(isLeaving, true)) co_return;
  const Ref<GameManager> manager = GameManager::Instance();
  if (manager->MainMenuRoot) manager->MainMenuRoot->SetActive(false);
  if (!skier->isDebugPlay) AnalyticsData::SendKPI(skier->IsPaused() ? PAUSE_RETRY : WASTE_RETRY);
  if (manager->gameMode == GameMode::Event) {
    isLeaving = co_await BeginNextEventRun();
    if (!isLeaving || !IsAlive()) co_return;
  }
  const Ref<Button> tapped = skier->IsPaused() ? pauseRestartButton : crashedRestartButton;
  co_await manager->RestartTrack(tapped->Owner());
  // Only a restart that failed leaves this scene standing.
  isLeaving = false;
}

}  // namespace game
