#pragma once

#include "engine/animation/curve.h"
#include "engine/ui/pointer.h"
#include "game/menu/tracks/ui_tracks_slider_item.h"

namespace game {

/// Turns a resort's panorama into a carousel of its tracks. The row of hills follows the finger, glides on
/// after a flick and comes to rest with one hill centred, while two layers behind it move more slowly.
class UITracksSlider : public Component, public PressHandler, public DragHandler {
  COMPONENT(UITracksSlider, Component)

 public:
  /// Links the panorama's items to the current resort's tracks, and hides any that are left over.
  void Init(const Object& panorama);

  /// Empty while there is no panorama.
  Ref<UITracksSliderItem> SelectedItem() const { return currentSelectedItem; }
  int SelectedIndex() const { return currentSelectedItem ? currentSelectedItem->trackIndex : -1; }
  const std::vector<const TrackData*>& GetAllTrackData() const { return tracks; }

  // An index that names no item changes nothing.
  void SetToItem(int itemIndex);
  void SlideToItem(int itemIndex);

  void Update() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEvent&) override;
  bool DragsAlong(int axis) const override { return axis == 0; }
  void OnDrag(const PointerEvent& event) override;

  /// Whether the finger and the arrows may move the row.
  bool canSlide = true;
  /// Also raised in the middle of a drag, whenever another item comes nearest to the centre.
  Event<Ref<UITracksSliderItem>> OnSelectedItemChanged;

 private:
  /// `Stopped`: the finger is still down, but took the row to its end, which ended the drag.
  enum class Motion { Resting, Held, Stopped, Gliding, Snapping, Sliding };

  void SlideToNextItem();
  void SlideToPreviousItem();
  bool TakesInput() const;

  void Hold();
  void Glide();
  /// Moves the row no further than its ends allow, and selects the item nearest to the centre. False when
  /// it stopped at an end.
  bool Push(float rowX);
  void EaseToSelection(Motion kind);
  void Ease();
  void Rest();
  void PlaceRow(float rowX);

  Ref<UITracksSliderItem> ItemAt(int index) const;
  Ref<UITracksSliderItem> ClosestItem() const;
  /// Where the row stands when the item is centred.
  float RestPosition(const UITracksSliderItem& item) const;
  void Select(Ref<UITracksSliderItem> item);
  void DimOtherItems() const;
  void UpdateArrows();
  Routine PulseRightArrowSoon();

  Ref<Object> leftArrow, rightArrow;
  Ref<Animator> rightArrowAnimator;
  /// Its "Show" is true while the row rests.
  Ref<Animator> sideTablesAnimator;
  Curve StabilisePositionCurve{{{0, 0}, {1, 1}}};
  /// Seconds of a snap or a slide.
  float StabilisePositionDuration = 0.5f;
  /// How far the finger goes, in row units, before the row follows.
  float DragTreshold = 100;
  /// The share of the row's travel that each layer follows.
  float MidParallaxAmount = 0, BackParallaxAmount = 0;

  Ref<Object> itemsContainer, MidParallax, BackParallax;
  std::vector<Ref<UITracksSliderItem>> items;
  std::vector<const TrackData*> tracks;
  Ref<UITracksSliderItem> currentSelectedItem;

  Motion motion = Motion::Resting;
  /// Where the row stood when the motion began, and for how many seconds that has gone on.
  float motionStart = 0, motionTime = 0;
  /// Sideways, since the press, in row units.
  float fingerTravel = 0;
  /// Units a second: the drag's average, which the glide then uses up.
  float velocity = 0;
  RoutineHandle arrowPulse;
};

}  // namespace game
