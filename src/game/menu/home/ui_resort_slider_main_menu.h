#pragma once

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

struct Resort;

/// One resort's picture in the home screen's carousel.
class UIResortSliderItem : public Component {
  COMPONENT(UIResortSliderItem, Component)

 public:
  /// Shows the locked picture.
  void InitResortImages(Sprite unlocked, Sprite locked, Sprite flag);
  void SetResortLockedImg(bool locked);

  /// Points into the registry.
  const Resort* resort = nullptr;
  /// Empty until the bundle has loaded.
  Sprite unlockedResort, lockedResort, flagSprite;
  /// Shows the resort.
  Ref<Image> resortImg;
};

/// The home screen's carousel of the current mode's resorts.
class UIResortSliderMainMenu : public Component {
  COMPONENT(UIResortSliderMainMenu, Component)

 public:
  void Awake() override { FillResortItemList(); }
  void Start() override { InitializeSlider(); }
  void OnDisable() override;

  /// Empty until the first selection, and in a mode without resorts.
  Ref<UIResortSliderItem> SelectedItem() const { return currentSelectedItem; }
  const std::vector<Ref<UIResortSliderItem>>& Items() const { return items; }

  void ClearSlider();
  void FillResortItemList();
  /// Loads the pictures and selects a resort. However that goes, it then tells start-up that the menu is
  /// there.
  Task<> InitializeSlider();

  void SlideToResort(int resortId);
  void SlideToNextItem() { SlideBy(1); }
  void SlideToPreviousItem() { SlideBy(-1); }
  /// Shows the item's resort as locked or unlocked.
  void UpdateResortButtons(Ref<UIResortSliderItem> item);

  /// Raised as the selection moves, and after a slide by the arrows or to a resort once more.
  Event<Ref<UIResortSliderItem>> OnSelectedItemChanged;

 private:
  Task<> LoadPictures();
  size_t FirstSelection() const;
  void SetToItem(size_t itemId);
  void SlideBy(int step);
  void SlideAndNotify(Ref<UIResortSliderItem> item);
  /// Nothing moves or is told when the item is already selected.
  void SlideTo(Ref<UIResortSliderItem> item);
  void Select(Ref<UIResortSliderItem> item);
  /// Where the container stands when the item is centred.
  float RestPosition(const UIResortSliderItem& item) const;

  Ref<Object> itemsContainer;
  Ref<Object> unlockedResortPanel, lockedResortPanel;
  Ref<Object> previousArrow, nextArrow;
  std::string assetBundleName;
  Template resortViewTemplate;
  Curve StabilisePositionCurve{{{0, 0}, {1, 1}}};
  /// Seconds.
  float StabilisePositionDuration = 0.5f;

  std::vector<Ref<UIResortSliderItem>> items;
  Ref<UIResortSliderItem> currentSelectedItem;
  RoutineHandle slide;
};

}  // namespace game
