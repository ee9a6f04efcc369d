#pragma once

#include "game/prelude.h"

namespace game {

class PlaneShadows;

/// Speaks to one skier's animator, turns the figure, and plays the jump and the salto.
class Animators : public Component {
  COMPONENT(Animators, Component)

 public:
  /// Carries the heading and swells in a jump. It turns about a point below the snow, so swelling lifts the
  /// figure.
  Ref<Object> body;
  Ref<Object> model;

  void Awake() override;

  /// Faces straight down in the starting pose, whatever came before.
  void ResetSkiing();
  /// Settles into the starting pose.
  void StartSkiing();
  /// Pushes off.
  void Go();

  /// Turns the body to `degrees` about z and leans the model uphill.
  void SetHeading(float degrees);
  void SetSkiingPosition(float position);
  void SetSkiingSpeed(float speed);
  void SetTurnSpeed(float speed);
  /// 0 is the belly slide, anything else the spinning fall.
  void TriggerFall(int phose);
  void SetWin(bool winner);

  void PauseAnimator();
  void PlayAnimator();

  /// Swells the body to `jumpHeight` and back in fixed steps. It ends on landing, after 0.56 x `jumpLength`
  /// seconds.
  Routine JumpScaler(float jumpLength, float jumpHeight);
  /// Puts the figure back on the snow, also when its jump was stopped midway.
  void EndJump();
  Routine SaltoAnimation();

 private:
  /// One half of a jump, between two progresses: 0 is on the snow and 1 the top.
  Routine Fly(float jumpHeight, float seconds, float from, float to);
  void SetSkiShadows(bool on);
  void SetShadowOffset(float jumpProgress);

  Ref<Animator> animator;
  std::vector<Ref<PlaneShadows>> skiShadows;
  Ref<Object> shadowPlane;

  Vec3 originalShadowPosition{0};
  bool isPaused = false;
};

}  // namespace game
