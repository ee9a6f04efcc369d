#pragma once

#include "game/prelude.h"

namespace game {

class RewardStatue;
class UIResortSliderItem;
class UIResortSliderMainMenu;

/// What the home screen says of the selected resort, and the way from there to its tracks.
class UIResortScreenMainMenu : public Component {
  COMPONENT(UIResortScreenMainMenu, Component)

 public:
  void Awake() override;
  void OnEnable() override;

  /// Rewrites the medals won and those still needed.
  void UpdateResortTasks();
  /// Slides to a resort that the last race has won, and opens it.
  Task<> UnlockResort(int resortId);

  Ref<RewardStatue> rewardStatue;

 private:
  void HandleSelectedItemChanged(Ref<UIResortSliderItem> item);
  void ShowSelectedResort();
  Task<> CheckOfferAsync();
  void AllowSkiing(bool allowed);

  Ref<UIResortSliderMainMenu> resortSlider;
  Ref<Button> goSkiButton;
  /// The resort's picture.
  Ref<Button> goSkiMapButton;
  Ref<Image> resortFlag;
  Ref<Text> resortName, tasksDone, medalsRequiredText;

  /// Played once when a resort that has just been won opens.
  Template celebration;
};

}  // namespace game
