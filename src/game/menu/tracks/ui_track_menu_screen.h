#pragma once

#include <stop_token>

#include "engine/render/sprite.h"
#include "game/menu/shell/ui_menu_screen.h"

namespace game {

class MultiplayerSlideInTable;
class PreplayScreen;
class SelectedTrackPopup;
class TrackSelectionKnobs;
class UITrackMenuBestTimesTable;
class UITrackMenuTaskManager;
class UITracksSlider;
class UITracksSliderItem;
struct TrackData;

/// The tracks of the current resort, and the way from there into a race.
class UITrackMenuScreen : public UIMenuScreen {
  COMPONENT(UITrackMenuScreen, UIMenuScreen)

 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Opens on the track last selected in the resort. The parameters, all optional:
  /// - "StartWithBestTrack" (bool): opens on the track with the lowest open task instead.
  /// - "DataUpdateDelay" (float): seconds for which the screen stays as it was left.
  /// - "AutoSwipeAnimation" (float): celebrates the task just won, and swipes on that many seconds later.
  /// - "SwipeTrack" (float): seconds until it swipes to the track with the lowest open task.
  /// - "ShowPreplay" (anything): goes straight on to the pre-race screen.
  /// - "ResortDataTask" (Task<>): a fetch of the resort's ranking that is already under way.
  void OnBeforeShow(ScreenParams param) override;
  void OnBeforeHide() override;

  const std::string& GetResortName() const { return resortName; }
  /// Opens the selected track's full table.
  void OnSmallRankTableClick();

 private:
  /// False when there is no such resort.
  bool ShowCurrentResort();
  void DropPanorama();
  Routine DelaySliderUpdate(float seconds, int index);
  void AutoSwipeToBestTrack(float delay);
  Routine AutoSwipe(float delay, int index);

  void handleTrackChange(Ref<UITracksSliderItem> item);
  void RefreshResortData();
  void RefreshPlayButton();
  void SetMedals(bool animation);
  void OnMedalReceived() { SetMedals(true); }
  void OnMedalReceiveEnd();
  Task<> RefreshBackButtonNotification();

  void ShowTasks();
  void ShowTimeTable();
  void ShowPage(bool tasks);
  Task<> ShowMedalsWindow();
  /// Swaps the cup table for the season's prizes, or back.
  void SeasonReward_Enable(bool state);
  void GoHomeButton();

  Task<> CheckChestAndShowPreplayScreen();
  Task<> ShowPreplayScreen(const TrackData* track);

  Ref<UITracksSlider> sliderContainer;
  Ref<TrackSelectionKnobs> KnobSelectionControl;
  Ref<SelectedTrackPopup> popup;
  Ref<UITrackMenuTaskManager> taskManager;
  Ref<UITrackMenuBestTimesTable> timesTable;
  Ref<Object> backButtonNotification;
  Ref<Button> playButton;
  Ref<Text> playButtonText, medalsCount, resortTitle;
  Sprite unlockedPlayButtonBackground, lockedPlayButtonBackground;
  Ref<Image> medalWindowImage;
  Ref<Animator> medalButtonAnimator;
  Template medalsWindowTemplate;
  Ref<MultiplayerSlideInTable> multiplayerSlideInTable;
  Ref<Object> RewardScreen;

  /// The panorama, and the resort that it shows.
  Ref<Object> instance;
  int shownResortId = 0;
  std::string resortName;
  /// A task won in the last race is being celebrated, which the player cannot interrupt.
  bool taskFinished = false;
  /// Seconds from the end of the celebration to the swipe.
  float delayedAutoSwipe = 0;
  bool goToRankTable = false;
  /// The fetch of the resort's leaderboards, which also names the opponents beyond the tasks.
  Task<> resortDataTask;
  std::stop_source notificationQuery;
  /// Reused until a race starts from it.
  Ref<PreplayScreen> preplayScreen;
};

}  // namespace game
