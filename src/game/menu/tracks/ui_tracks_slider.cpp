/*
 * Moves a row of track items by finger, arrow or call, and keeps one item selected. Motion is the
 * state that Update steps through: a held row glides when released, or stops at an edge, then
 * snaps to the selected item and rests. Sliding eases to a chosen item instead. Selection goes
 * through Select, which tells the listeners, and may happen in mid-drag. Init must come first,
 * since it fills the items and clears the selection that the other steps depend on.
 */
#include "game/menu/tracks/ui_tracks_slider.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/screen.h"
#include "game/core/game_manager.h"
#include "game/core/registries/track_holder.h"

namespace game {
namespace {

/// Units a second. Anything slower snaps.
constexpr float MIN_GLIDE_SPEED = 200;
/// A glide keeps this much of its speed in each sixtieth of a second.
constexpr float GLIDE_DECAY = 0.9f;
constexpr float DECAYS_PER_SECOND = 60;
/// Seconds on a track before the arrow points out that the next one is open.
constexpr float ARROW_PULSE_DELAY = 3;
/// The row goes faster than the finger, by screen pixels, whatever the size of the window.
constexpr float ROW_UNITS_PER_PIXEL = 2;

bool IsFingerDown() {
  // No touch at all counts as lifted, so a release is noticed even if its Ended phase was missed.
  const std::optional<Touch> touch = Input::FirstTouch();
  return touch && touch->phase != TouchPhase::Ended;
}

float HalfWidth(const UITracksSliderItem& item) {
  return item.Owner().Size().x / 2;
}

}  // namespace

DESCRIBE(UITracksSlider) {
  FIELDS(leftArrow, rightArrow, rightArrowAnimator, sideTablesAnimator, StabilisePositionCurve,
         StabilisePositionDuration, DragTreshold, MidParallaxAmount, BackParallaxAmount);
  HANDLERS(SlideToNextItem, SlideToPreviousItem);
}

void UITracksSlider::Init(const Object& panorama) {
  itemsContainer = panorama.Find("Items");
  MidParallax = panorama.Find("ParallaxMid");
  BackParallax = panorama.Find("ParallaxBack");
  items = itemsContainer->GetAllInChildren<UITracksSliderItem>();
  tracks = TrackHolder::GetTrackList(GameManager::Instance()->CurrentResortID);
  // Nulls go before the pairing, so items are matched to the remaining tracks without gaps.
  std::erase(tracks, nullptr);

  // With six items and four tracks, the last two items are hidden and dropped from the list.
  const size_t count = std::min(items.size(), tracks.size());
  for (size_t i = count; i < items.size(); ++i) items[i]->SetActive(false);
  items.resize(count);
  tracks.resize(count);
  for (int i = 0; i < std::ssize(items); ++i) {
    items[i]->track = tracks[i];
    items[i]->trackIndex = i;
    // ItemAt gives null outside the shortened list, so the first and last items have no neighbour
    // on their outer side.
    items[i]->previousTrack = ItemAt(i - 1);
    items[i]->nextTrack = ItemAt(i + 1);
  }
  // The old selection belongs to the previous panorama; Update and OnDisable do nothing until a
  // new one is made.
  currentSelectedItem = nullptr;
  motion = Motion::Resting;
}

void UITracksSlider::SetToItem(int itemIndex) {
  if (!ItemAt(itemIndex)) return;
  Select(ItemAt(itemIndex));
  Rest();
}

void UITracksSlider::SlideToItem(int itemIndex) {
  if (!ItemAt(itemIndex)) return;
  // The hill that is being left stays lit until the slide ends.
  DimOtherItems();
  sideTablesAnimator->SetBool("Show", false);
  Select(ItemAt(itemIndex));
  EaseToSelection(Motion::Sliding);
  // Without updates the easing would never advance, so an inactive slider jumps to its target.
  if (!IsActiveAndEnabled()) Rest();
}

void UITracksSlider::SlideToNextItem() {
  // Past the last item SlideToItem finds nothing and returns.
  if (TakesInput()) SlideToItem(SelectedIndex() + 1);
}

void UITracksSlider::SlideToPreviousItem() {
  if (TakesInput()) SlideToItem(SelectedIndex() - 1);
}

bool UITracksSlider::TakesInput() const {
  return canSlide && IsActiveAndEnabled() && currentSelectedItem;
}

void UITracksSlider::OnPointerDown(const PointerEvent&) {
  // A slide to a chosen item cannot be caught by the finger, whereas a glide or snap can.
  if (!TakesInput() || motion == Motion::Sliding) return;
  motion = Motion::Held;
  motionStart = itemsContainer->position.x;
  motionTime = fingerTravel = velocity = 0;
}

void UITracksSlider::OnDrag(const PointerEvent& event) {
  fingerTravel = ROW_UNITS_PER_PIXEL * event.Travel().x * Screen::PixelsPerUnit();
}

void UITracksSlider::Update() {
  if (motion == Motion::Resting || !currentSelectedItem) return;
  motionTime += Time::DeltaTime();
  if (motion == Motion::Held) {
    Hold();
  } else if (motion == Motion::Stopped) {
    if (!IsFingerDown()) EaseToSelection(Motion::Snapping);
  } else if (motion == Motion::Gliding) {
    Glide();
  } else {
    Ease();
  }
}

void UITracksSlider::OnDisable() {
  if (currentSelectedItem) Rest();
}

void UITracksSlider::Hold() {
  // Small movements count as a tap. The time check avoids dividing by zero below.
  if (std::abs(fingerTravel) > DragTreshold && motionTime > 0) {
    sideTablesAnimator->SetBool("Show", false);
    // Average speed since the press: 300 units in half a second give 600 a second.
    velocity = fingerTravel / motionTime;
    // Taking the threshold off keeps the row from jumping when the drag starts: with a threshold
    // of 10, a travel of 12 moves it by 2, and -12 by -2.
    if (!Push(motionStart + fingerTravel - std::copysign(DragTreshold, fingerTravel))) {
      motion = Motion::Stopped;
      return;
    }
  }
  // After a mere tap velocity is still 0, so the glide turns into a snap on the next update.
  if (!IsFingerDown()) motion = Motion::Gliding;
}

void UITracksSlider::Glide() {
  if (std::abs(velocity) <= MIN_GLIDE_SPEED) {
    EaseToSelection(Motion::Snapping);
    return;
  }
  Push(itemsContainer->position.x + velocity * Time::DeltaTime());
  // Scaled by frame time so that the frame rate does not matter: one frame of 1/30 second keeps
  // 0.9 squared, or 0.81.
  velocity *= std::pow(GLIDE_DECAY, Time::DeltaTime() * DECAYS_PER_SECOND);
}

bool UITracksSlider::Push(float rowX) {
  // The row may go half an item past either end. Items 1000 wide at x 0, 1000 and 2000 allow -2500
  // to 500. The bounds rely on the items running from left to right.
  const float allowedX = std::clamp(rowX, RestPosition(*items.back()) - HalfWidth(*items.back()),
                                    RestPosition(*items.front()) + HalfWidth(*items.front()));
  // Hitting the edge also ends a glide, as zero speed makes the next step snap.
  if (allowedX != rowX) velocity = 0;
  PlaceRow(allowedX);
  if (const Ref<UITracksSliderItem> closest = ClosestItem(); closest != currentSelectedItem) {
    Select(closest);
    DimOtherItems();
  }
  return allowedX == rowX;
}

void UITracksSlider::EaseToSelection(Motion kind) {
  motion = kind;
  motionStart = itemsContainer->position.x;
  motionTime = 0;
}

void UITracksSlider::Ease() {
  const float progress = motionTime / StabilisePositionDuration;
  if (progress >= 1) {
    Rest();
  } else {
    // Starts from where the row was when the easing began, not from its current place, so the
    // curve alone shapes the movement.
    PlaceRow(std::lerp(motionStart, RestPosition(*currentSelectedItem), StabilisePositionCurve(progress)));
  }
}

void UITracksSlider::Rest() {
  motion = Motion::Resting;
  PlaceRow(RestPosition(*currentSelectedItem));
  DimOtherItems();
  sideTablesAnimator->SetBool("Show", true);
}

void UITracksSlider::PlaceRow(float rowX) {
  itemsContainer->position.x = rowX;
  // Either parallax layer may be absent from a panorama.
  if (MidParallax) MidParallax->offset.x = rowX * MidParallaxAmount;
  if (BackParallax) BackParallax->offset.x = rowX * BackParallaxAmount;
}

Ref<UITracksSliderItem> UITracksSlider::ItemAt(int index) const {
  return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

Ref<UITracksSliderItem> UITracksSlider::ClosestItem() const {
  return *std::ranges::min_element(items, {}, [this](const Ref<UITracksSliderItem>& item) {
    return std::abs(RestPosition(*item) - itemsContainer->position.x);
  });
}

float UITracksSlider::RestPosition(const UITracksSliderItem& item) const {
  // An item at x 1000 is centred when the row stands at -1000.
  return -item.Owner().position.x;
}

void UITracksSlider::Select(Ref<UITracksSliderItem> item) {
  currentSelectedItem = item;
  item->HandleSelect();
  UpdateArrows();
  // Raised last, so listeners that ask the slider for its selection get the new item.
  OnSelectedItemChanged.Raise(item);
}

void UITracksSlider::DimOtherItems() const {
  for (const Ref<UITracksSliderItem>& item : items) {
    if (item != currentSelectedItem) item->HandleUnselect();
  }
}

void UITracksSlider::UpdateArrows() {
  const Ref<UITracksSliderItem> next = currentSelectedItem->nextTrack;
  leftArrow->SetActive(static_cast<bool>(currentSelectedItem->previousTrack));
  rightArrow->SetActive(static_cast<bool>(next));
  rightArrowAnimator->SetBool("Play", false);
  // Cancels the wait begun for the previous track, which would otherwise pulse the arrow too early
  // or beside a locked one.
  arrowPulse.Stop();
  if (next && next->unlocked()) arrowPulse = StartRoutine(PulseRightArrowSoon());
}

Routine UITracksSlider::PulseRightArrowSoon() {
  co_await WaitForSeconds(ARROW_PULSE_DELAY);
  rightArrowAnimator->SetBool("Play", true);
}

}  // namespace game
