#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace game {

class ToolTipWindow;
class UITopPanel;

/// Shows the activity points towards the next chest. The server decides them; this only plays what it said.
class ActivityProgressBar : public Component {
  COMPONENT(ActivityProgressBar, Component)

 public:
  /// A milestone that switches the bar off, and what a missing value in a race result is stored as.
  static constexpr int NONE = -1;

  void OnEnable() override;

  /// Shows the points that the profile holds, with no filling.
  void ShowProfilePoints();

  /// Advances the bar by one point, and then stores the server's numbers. True when that earned a chest.
  Task<bool> StartActivityBarFilling(int newActivityPoints, int newActivityMilestone, int xp);
  /// Flies a chest of that tier from the bar to the top bar's counter.
  Routine StartActivityChestAnimation(int tier);

 private:
  void ShowTooltip();
  /// Shows the bar, or the notice that takes its place. True for the bar.
  bool ShowBarIfSlotIsFree();
  Routine FillBar(int from, int to);

  Ref<Slider> activitySlider;
  Ref<Text> activityPointsText, activityMilestoneText, xpText;
  Ref<Animator> activityChest;
  Ref<Image> obtainedActivityChest;
  Ref<Object> slotsFullInfo;
  Ref<ToolTipWindow> tooltip;
  Ref<UITopPanel> topPanel;
  /// Seconds of the flight.
  float activityChestLerpTime = 0.6f;
  Curve activityChestTransitionCurve;

  /// As they were before the race.
  int activityMilestone = 0;
  int activityPoints = 0;
};

}  // namespace game
