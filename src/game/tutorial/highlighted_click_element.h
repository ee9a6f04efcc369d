#pragma once

#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "game/tutorial/tutorial_state_handler.h"

namespace game {

class SmartMask;

/// A step of the tutorial that asks for a tap on a button: the nearest at, below or above its object. While
/// the tutorial is in its state it darkens everything else and points at the button; at any other time the
/// button works as usual.
class HighlightedClickElement : public UITutorial {
  COMPONENT(HighlightedClickElement, UITutorial)

 public:
  void Start() override;
  void OnEnable() override { StartRoutine(Register()); }
  void Update() override;
  void OnDisable() override;

  void StartTutorialSequence() override;
  /// Completes the step as a tap would, but leaves the button's own action out.
  void ClickWithoutEventsInvoke();

 private:
  void ClickOnButton();
  void OfferAgain();
  Routine Register();
  Routine ShowStep();
  void HideStep();
  void PlaceHand();
  /// Where the fingertip touches.
  Vec2 FingerPoint() const;
  void PlaceLine();
  Task<> ResetTutorial();
  bool IsDue() const;
  /// Whether something in front, such as a dialog that the player opened meanwhile, would take the tap, the
  /// button is scrolled out of sight, or it takes no taps, as one that has been spent. The mask waits until
  /// the button can be tapped, so that it never hides the only way on.
  bool IsCovered() const;

  /// Seconds from the step's start to its mask, and from the tap to the next step.
  float waitBeforeShow = 0;
  float nextStateDelay = 0;
  bool updateOnPositionChange = true;
  /// Being hidden before the tap sends the tutorial back to an earlier step that is still on screen.
  bool callResetWhenDisabled = false;
  bool isResetable = true;
  Template pointerTemplate;
  /// The line that says what the step asks for.
  Template lineTemplate;
  /// Of the hand, in degrees and canvas units. At 0 it points up.
  float rotation = 0;
  float yOffset = 0;
  /// The line stands over the top bar, where the screen has no free room beside the button.
  bool lineOverTopBar = false;
  Ref<SmartMask> sMask;

  Ref<Button> button;
  /// What the button did before this element took it over.
  ControlEvent<> buttonEvents;
  Ref<Object> pointer, line;
  RoutineHandle showing;
  /// The step waits for its tap.
  bool tutorialActivated = false;
  bool isElementClicked = false;
  /// It has asked the tutorial for its state, and either holds that or is suspended.
  bool registered = false;
};

}  // namespace game
