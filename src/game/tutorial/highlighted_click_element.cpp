#include "game/tutorial/highlighted_click_element.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "game/server/connection_panel.h"
#include "game/tutorial/smart_mask.h"

namespace game {
namespace {

/// In canvas units: between the hole's edge and the line, the hand's length, and the bars at the screen's
/// top and bottom that the line stays clear of.
constexpr float LINE_GAP = 36;
constexpr float HAND_LENGTH = 250;
constexpr float SCREEN_EDGE = 200;
constexpr float SCREEN_MARGIN = 20;
constexpr float TOP_BAR_HEIGHT = 128;

/// The frame of the dialog that `object` lies in: the `Frame` at the top of a canvas of its own.
Ref<Object> DialogFrameAround(const Object& object) {
  for (Ref<Object> above = object.Parent(); above && above->Parent(); above = above->Parent()) {
    if (above->name == "Frame" && above->Parent()->Get<Canvas>()) return above;
  }
  return {};
}

}  // namespace

DESCRIBE(HighlightedClickElement) {
  FIELDS(waitBeforeShow, nextStateDelay, updateOnPositionChange, callResetWhenDisabled, isResetable,
         pointerTemplate, lineTemplate, rotation, yOffset, lineOverTopBar, sMask);
}

void HighlightedClickElement::Start() {
  TutorialStateHandler::ResetTutorialPart.Add(this, &HighlightedClickElement::ResetTutorial);
  ActionNotDone.Add(this, &HighlightedClickElement::OfferAgain);
  button = GetInChildren<Button>();
  if (!button) button = GetInParents<Button>();
  buttonEvents = std::exchange(button->onClick, {});
  button->onClick.Add(this, &HighlightedClickElement::ClickOnButton);
}

void HighlightedClickElement::Update() {
  if (!IsDue() || IsCovered()) {
    HideStep();
  } else if (!tutorialActivated) {
    StartTutorialSequence();
  } else if (updateOnPositionChange && pointer) {
    sMask->ResetMaskPosition();
    PlaceHand();
  }
}

void HighlightedClickElement::OnDisable() {
  HideStep();
  if (!std::exchange(registered, false) || !Tutorial()) return;
  if (!std::exchange(suspended, false)) Tutorial()->RemoveActiveState(state);
  if (callResetWhenDisabled && !isElementClicked && Tutorial()->IsStateInCurrentSequence(state)) {
    TutorialStateHandler::ResetTutorialPart.Raise();
  }
}

void HighlightedClickElement::StartTutorialSequence() {
  if (!IsDue() || tutorialActivated) return;
  tutorialActivated = true;
  showing = StartRoutine(ShowStep());
}

void HighlightedClickElement::ClickWithoutEventsInvoke() {
  if (!tutorialActivated) return;
  isElementClicked = true;
  HideStep();
  if (Tutorial()->MovesOnFromOutcome(state)) return;
  SendTutorialStep(static_cast<int>(state) + 1, "HighlightedClickElement.ClickWithoutEventsInvoke");
  Tutorial()->SetNextStateAfterDelay(nextStateDelay);
}

// The tap's action went nowhere, and the step still waits for it.
void HighlightedClickElement::OfferAgain() {
  if (isElementClicked && Tutorial() && Tutorial()->CurrentState() == state && !Tutorial()->IsStepDone(state))
    isElementClicked = false;
}

void HighlightedClickElement::ClickOnButton() {
  ClickWithoutEventsInvoke();
  buttonEvents.Raise();
}

Routine HighlightedClickElement::Register() {
  co_await WaitUntil([] { return Tutorial() && !Tutorial()->WaitingToSetState(); });
  Tutorial()->AddActiveState(this);
  registered = true;
}

Routine HighlightedClickElement::ShowStep() {
  co_await WaitForSeconds(waitBeforeShow);
  co_await sMask->DrawMask();
  pointer = Instantiate(pointerTemplate, sMask->ImageCanvas());
  pointer->rotation = FromEuler({0, 0, rotation});
  line = Instantiate(lineTemplate, sMask->ImageCanvas());
  PlaceHand();
}

void HighlightedClickElement::HideStep() {
  if (!std::exchange(tutorialActivated, false)) return;
  showing.Stop();
  sMask->DestroyTexture();
}

void HighlightedClickElement::PlaceHand() {
  pointer->SetWorldPosition(Vec3(FingerPoint(), 0));
  if (line) PlaceLine();
}

// The edge that the hand comes from, so that the hand stands beside the button's label rather than on it.
Vec2 HighlightedClickElement::FingerPoint() const {
  const Rect target = Owner().WorldRect();
  const float angle = glm::radians(rotation);
  const Vec2 pointing{-std::sin(angle), std::cos(angle)};
  return target.Center() - pointing * target.Size() / 2.f + Vec2(0, yOffset);
}

// Beyond the hole on the side away from the hand, or, where the screen has no room for it there, beyond the
// hand. In a dialog it goes beyond the dialog's frame instead, and on a screen that asks for it over the top
// bar, so that it covers none of the rows that the step is about.
void HighlightedClickElement::PlaceLine() {
  const Rect hole = Owner().WorldRect();
  const Rect screen = sMask->ImageCanvas()->WorldRect();
  const float half = line->WorldRect().Size().y / 2;
  const bool handBelow = std::cos(glm::radians(rotation)) > 0;
  if (lineOverTopBar) {
    line->SetWorldPosition(Vec3(screen.Center().x, screen.max.y - TOP_BAR_HEIGHT / 2, 0));
    return;
  }
  if (const Ref<Object> frame = DialogFrameAround(Owner())) {
    const Rect dialog = frame->WorldRect();
    const float above = dialog.max.y + LINE_GAP + half, below = dialog.min.y - LINE_GAP - half;
    const bool roomAbove = above + half < screen.max.y - SCREEN_MARGIN;
    const bool roomBelow = below - half > screen.min.y + SCREEN_MARGIN;
    if (roomAbove || roomBelow) {
      const bool goAbove = handBelow ? roomAbove : !roomBelow;
      line->SetWorldPosition(Vec3(screen.Center().x, goAbove ? above : below, 0));
      return;
    }
  }
  const float reach = glm::length(hole.Size()) / 2 + LINE_GAP + half;
  const float nearSide = handBelow ? hole.Center().y + reach : hole.Center().y - reach;
  const float farSide =
      handBelow ? hole.Center().y - reach - HAND_LENGTH : hole.Center().y + reach + HAND_LENGTH;
  const bool fits = nearSide < screen.max.y - SCREEN_EDGE && nearSide > screen.min.y + SCREEN_EDGE;
  line->SetWorldPosition(Vec3(screen.Center().x, fits ? nearSide : farSide, 0));
}

Task<> HighlightedClickElement::ResetTutorial() {
  co_await WaitWhile([] { return Tutorial() && Tutorial()->WaitingToSetState(); });
  const Ref<TutorialStateHandler> tutorial = Tutorial();
  if (!IsAlive() || !tutorial || !isResetable) co_return;

  const bool isFallback = tutorial->IsStateInCurrentSequence(state) &&
                          state == tutorial->NearestResetableTutorial() && tutorial->IsOlderState(state);
  if (!isFallback && !(suspended && state == tutorial->CurrentState())) co_return;
  tutorial->SetState(state);
  isElementClicked = false;
  if (std::exchange(suspended, false)) tutorial->AddActiveState(this);
}

bool HighlightedClickElement::IsCovered() const {
  if (!button) return false;
  if (!button->IsInteractable()) return true;
  const Ref<Object> target = Pointer::HitAt(button->Owner().WorldRect().Center());
  // Nothing there: the button has been scrolled out of its list, or off the screen.
  if (!target) return true;
  if (target->IsInside(button->Owner())) return false;
  const Ref<Object> mask = sMask ? sMask->ImageCanvas() : nullptr;
  return !(mask && target->IsInside(*mask));
}

bool HighlightedClickElement::IsDue() const {
  return registered && !suspended && !isElementClicked && Tutorial() && Tutorial()->CurrentState() == state &&
         Tutorial()->CheckIfActiveState(*this);
}

}  // namespace game
