/*
 * Runs the resort's track menu around the slider's selection. OnBeforeShow puts the resort's
 * panorama in the slider and picks a track; each selection the slider reports reaches
 * handleTrackChange, which passes it to the game manager, popup, knobs, play button and task list.
 * While taskFinished is set, a won task is being celebrated: sliding, playing, the times page and
 * the medals window are held back until the task manager reports the end.
 */
#include "game/menu/tracks/ui_track_menu_screen.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/menu/bars/notification_data.h"
#include "game/menu/home/resort_rules.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/menu/tracks/medals_window.h"
#include "game/menu/tracks/selected_track_popup.h"
#include "game/menu/tracks/track_selection_knobs.h"
#include "game/menu/tracks/ui_track_menu_best_times_table.h"
#include "game/menu/tracks/ui_track_menu_task.h"
#include "game/menu/tracks/ui_tracks_slider.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/race_screens/season/multiplayer_slide_in_table.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/audio/audio_library.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

const std::string PANORAMA_TEMPLATES = "ResortPanoramas/";

}  // namespace

DESCRIBE(UITrackMenuScreen) {
  FIELDS(sliderContainer, KnobSelectionControl, popup, taskManager, timesTable, backButtonNotification,
         playButton, playButtonText, medalsCount, resortTitle, unlockedPlayButtonBackground,
         lockedPlayButtonBackground, medalWindowImage, medalButtonAnimator, medalsWindowTemplate,
         multiplayerSlideInTable, RewardScreen);
  HANDLERS(CheckChestAndShowPreplayScreen, ShowMedalsWindow, GoHomeButton, ShowTasks, ShowTimeTable,
           OnSmallRankTableClick, SeasonReward_Enable);
}

void UITrackMenuScreen::Awake() {
  ResortInfo::OnDataRefreshed.Add(this, &UITrackMenuScreen::RefreshResortData);
  sliderContainer->OnSelectedItemChanged.Add(this, &UITrackMenuScreen::handleTrackChange);
  taskManager->medalRecieved.Add(this, &UITrackMenuScreen::OnMedalReceived);
  taskManager->receiveAnimationEnd.Add(this, &UITrackMenuScreen::OnMedalReceiveEnd);
}

void UITrackMenuScreen::OnEnable() {
  RefreshBackButtonNotification();
}

void UITrackMenuScreen::OnDisable() {
  notificationQuery.request_stop();
}

void UITrackMenuScreen::OnBeforeShow(ScreenParams param) {
  DataHolder::CountSession();
  // Drops a delayed update or swipe left from an earlier showing, which would otherwise move the
  // slider under the new one.
  StopAllRoutines();
  taskFinished = goToRankTable = false;
  if (!ShowCurrentResort()) {
    GoHomeButton();
    return;
  }
  // A fetch handed in by the caller is adopted, so the same data is not requested twice.
  const std::optional<Task<>> runningFetch = param.Get<Task<>>("ResortDataTask");
  resortDataTask = runningFetch ? *runningFetch : ResortInfo::FetchResortInfo(shownResortId);

  const Ref<GameManager> manager = GameManager::Instance();
  const int index = param.Get<bool>("StartWithBestTrack").value_or(false)
                        ? manager->GetBestTrackInCurrentResort()
                        : manager->GetLastTrackInCurrentResort();
  // A new panorama must have something to show during a delay.
  if (!sliderContainer->SelectedItem()) sliderContainer->SetToItem(index);

  if (const std::optional<float> swipeDelay = param.Get<float>("AutoSwipeAnimation")) {
    delayedAutoSwipe = *swipeDelay;
    // Must be set before SetToItem below, whose selection event makes handleTrackChange read it
    // and start the celebration.
    taskFinished = true;
  }
  sliderContainer->canSlide = !taskFinished;
  // The delayed path ends here, so SwipeTrack and ShowPreplay take effect only without a delay.
  if (const float delay = param.Get<float>("DataUpdateDelay").value_or(0); delay > 0) {
    StartRoutine(DelaySliderUpdate(delay, index));
    return;
  }
  // Raises the selection event even if this item is already selected, which rebuilds the task list
  // with the current taskFinished.
  sliderContainer->SetToItem(index);
  if (const std::optional<float> delay = param.Get<float>("SwipeTrack")) AutoSwipeToBestTrack(*delay);
  // SetToItem has just stored the selected track in the manager through handleTrackChange, so this
  // has to follow it.
  if (param.Contains("ShowPreplay")) ShowPreplayScreen(manager->Track);
}

void UITrackMenuScreen::OnBeforeHide() {
  RewardScreen->SetActive(false);
  // The full rank table is handed an item that lives in the panorama, so the panorama has to
  // outlive this screen's hiding in that case.
  if (!goToRankTable) DropPanorama();
}

bool UITrackMenuScreen::ShowCurrentResort() {
  const Resort* resort = GameDataHolder::GetResort(GameManager::Instance()->CurrentResortID);
  if (!resort) return false;
  // An event's race may have been of the other mode.
  GameManager::Instance()->trackMode = resort->trackMode;
  // A panorama already dropped counts as missing, so returning to the same resort builds it anew;
  // one kept for the rank table is reused.
  if (!instance || instance->IsDoomed() || shownResortId != resort->resortId) {
    DropPanorama();
    instance = Instantiate(PANORAMA_TEMPLATES + resort->internalResortName, sliderContainer);
    shownResortId = resort->resortId;
    // Also clears the slider's selection, which is how OnBeforeShow knows that a new panorama
    // needs an item at once.
    sliderContainer->Init(*instance);
    multiplayerSlideInTable->CheckMPRewards(/*forceUpdate=*/false);
  }
  sliderContainer->SetEnabled(true);
  resortTitle->text = resortName = resort->resortName;
  medalWindowImage->sprite = MediumMedal();
  AudioManager::Instance()->PlayAmbient(AudioLibrary::Instance().menu_resortAmbient);
  return true;
}

void UITrackMenuScreen::DropPanorama() {
  if (instance) instance->Destroy();
}

Routine UITrackMenuScreen::DelaySliderUpdate(float seconds, int index) {
  sliderContainer->canSlide = false;
  RefreshPlayButton();
  co_await WaitForSeconds(seconds);
  // Restored before the item is set, because the resulting selection event refreshes the play
  // button from canSlide. During a celebration it stays false.
  sliderContainer->canSlide = !taskFinished;
  sliderContainer->SetToItem(index);
}

void UITrackMenuScreen::AutoSwipeToBestTrack(float delay) {
  const int best = GameManager::Instance()->GetBestTrackInCurrentResort();
  // If the best track is already selected there is nothing to swipe to, and no routine starts.
  if (best != sliderContainer->SelectedIndex()) StartRoutine(AutoSwipe(delay, best));
}

Routine UITrackMenuScreen::AutoSwipe(float delay, int index) {
  co_await WaitForSeconds(delay);
  sliderContainer->SlideToItem(index);
}

void UITrackMenuScreen::handleTrackChange(Ref<UITracksSliderItem> item) {
  GameManager::Instance()->Track = item->track;
  popup->Show(item);
  KnobSelectionControl->SetupKnobs(sliderContainer->GetAllTrackData(), item->trackIndex);
  RefreshPlayButton();
  // A track with all tasks done opens on its times, except during a celebration, which needs the
  // task list in view.
  ShowPage(/*tasks=*/taskFinished || !item->track->allTasksDone());
  // While celebrating, the old count stays up until the medal appears and OnMedalReceived updates
  // it.
  if (!taskFinished) SetMedals(false);
  // Comes last because it can raise both medal events before it returns, which clears taskFinished
  // and may schedule the swipe.
  taskManager->SetTasks(item->track->trackId, taskFinished);
}

void UITrackMenuScreen::RefreshResortData() {
  const Ref<UITracksSliderItem> item = sliderContainer->SelectedItem();
  // Ranking data can arrive before any track is selected.
  if (!item) return;
  timesTable->SetTableData(TrackInfo::GetFilteredTrackTimes(item->track->trackId));
  popup->SetBestTime(TrackInfo::GetBestTimeOnTrack(item->track->trackId));
}

void UITrackMenuScreen::RefreshPlayButton() {
  const Ref<UITracksSliderItem> item = sliderContainer->SelectedItem();
  const bool unlocked = item && item->unlocked();
  // A celebration or delay blocks the button without changing its look: sprite and text follow the
  // unlocked state alone.
  playButton->interactable = unlocked && sliderContainer->canSlide;
  playButton->Get<Image>()->sprite = unlocked ? unlockedPlayButtonBackground : lockedPlayButtonBackground;
  ShowTranslated(*playButtonText, unlocked ? "PText" : "TLocked");
}

void UITrackMenuScreen::SetMedals(bool animation) {
  const auto [taskCount, tasksDone] = ResortCompletedTask::GetResortTaskInfo(shownResortId);
  // Done comes first, so 3 of 12 tasks reads "3 / 12", though the pair is unpacked the other way
  // round.
  medalsCount->text = fmt::format("{} / {}", tasksDone, taskCount);
  if (animation) medalButtonAnimator->Play("MedalButtonGlow");
}

void UITrackMenuScreen::OnMedalReceiveEnd() {
  // Clears the flag and lets the rest run once per celebration; a further end event changes
  // nothing.
  if (!std::exchange(taskFinished, false)) return;
  sliderContainer->canSlide = true;
  RefreshPlayButton();
  AutoSwipeToBestTrack(delayedAutoSwipe);
}

Task<> UITrackMenuScreen::RefreshBackButtonNotification() try {
  // A stop source cannot be reset once stopped, so each query needs a new one; OnDisable stops the
  // latest.
  notificationQuery = {};
  const auto rows = co_await ServerApi::GetNotificationAsync(notificationQuery.get_token());
  // The screen may have been destroyed during the request.
  if (IsAlive()) backButtonNotification->SetActive(HasNews(rows, NotificationGroup::TrackMenuBack));
} catch (const RequestCanceledException&) {
  LogCanceled("UITrackMenuScreen.OnEnable");
}

void UITrackMenuScreen::ShowTasks() {
  ShowPage(/*tasks=*/true);
}

void UITrackMenuScreen::ShowTimeTable() {
  // The celebration runs in the task list, and would never end out of sight.
  if (!taskFinished) ShowPage(/*tasks=*/false);
}

void UITrackMenuScreen::ShowPage(bool tasks) {
  taskManager->SetActive(tasks);
  timesTable->SetActive(!tasks);
  // Has to follow the activation above, since the times table ignores data while it is hidden.
  RefreshResortData();
}

Task<> UITrackMenuScreen::ShowMedalsWindow() {
  if (taskFinished) co_return;
  const std::optional<int> picked =
      co_await Instantiate<MedalsWindow>(medalsWindowTemplate, *this)
          ->InitializeAsync(sliderContainer->GetAllTrackData(), sliderContainer->SelectedIndex());
  // No pick means there is no track to go to, and the screen may be gone by the time the window
  // answers.
  if (!picked || !IsAlive()) co_return;
  // The next step reads the track from the slider's selection, so the pick must be applied first.
  sliderContainer->SetToItem(*picked);
  co_await CheckChestAndShowPreplayScreen();
}

void UITrackMenuScreen::SeasonReward_Enable(bool state) {
  RewardScreen->SetActive(state);
  // Closed in both directions; on the way back the next line opens it again.
  multiplayerSlideInTable->CloseTable(/*showPanels=*/false);
  if (!state) multiplayerSlideInTable->ShowTable(/*leftMove=*/true);
}

void UITrackMenuScreen::GoHomeButton() {
  MainMenu()->ShowScreen(ScreenName::Home);
}

void UITrackMenuScreen::OnSmallRankTableClick() {
  const Ref<UITracksSliderItem> item = sliderContainer->SelectedItem();
  // The flag blocks a second tap until the screen is next shown, and tells OnBeforeHide to keep
  // the panorama. The item is tested first, so a tap without a selection leaves the flag alone.
  if (!item || std::exchange(goToRankTable, true)) return;
  Log::Info("trackId to send: {}", item->track->trackId);
  MainMenu()->ShowScreen(ScreenName::SingleplayerRankTable,
                         {{"resortId", shownResortId},
                          {"selectedItem", item},
                          {"trackDataList", sliderContainer->GetAllTrackData()}});
}

}  // namespace game
