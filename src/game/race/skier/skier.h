#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/race/game_timer.h"
#include "game/race/gates/pole_judge.h"
#include "game/race/skier/skier_motion.h"
#include "game/race/skier/skier_parameters.h"
#include "game/race/skier/skier_pose.h"

namespace engine {
class Collider2D;
struct ContactPoint2D;
struct Touch;
}  // namespace engine

namespace game {

class Animators;
class SkierParticles;
class SlalomGate;
class UIStaminaPanel;
struct DefinitionEventModifier;
struct JumpConfiguration;

/// The player's skier: it reads the finger, moves in fixed steps, and keeps the clock and the penalties.
/// skier.cpp has the descent, skier_start.cpp what comes before it, and skier_incidents.cpp what interrupts
/// it.
class Skier : public Component {
  COMPONENT(Skier, Component)

 public:
  enum class SkierStates { STANDING, STARTING, PLAYING, PAUSED, COASTING, FINISHED };

  /// The race is prepared as soon as the scene flow has set this.
  Ref<Object> track;
  SkierParameters parameters;
  GameTimer timer;
  /// A race for development, which has no result.
  bool isDebugPlay = false;
  /// False while the camera is blending the time scale.
  bool canSlowTime = true;

  /// The jump's height and length.
  Event<float, float> OnJumpingStartedCallback;
  Event<> OnSaltoCallback;
  Event<> OnHitFinishLineCallBack;
  /// Raised by the race display once the race is over.
  Event<> OnFinishRacingCallback;

  /// Lets the skier go, with `power` more acceleration for `accelerationDuration` seconds.
  void StartSkiing(float accelerationDuration, float power);
  void PauseSkiing();
  void ContinueSkiing();
  void UpdateGates();

  void OnJumpingStarted(const JumpConfiguration& configuration);
  void MissGate();
  void EnterFinish(const Collider2D& finishCollider);

  SkierStates State() const { return skierState; }
  bool IsPaused() const { return skierState == SkierStates::PAUSED; }
  bool IsJumping() const { return isJumping; }
  bool IsFreeride() const { return isFreeride; }
  const SkierMotion& Motion() const { return motion; }
  const SkierPose& Pose() const { return pose; }
  float Speed() const { return glm::length(motion.velocity); }
  SkierPoints Points() const;

  int PenaltyCounter() const { return penaltyCounter; }
  /// Seconds for each missed gate.
  float PenaltyValue() const { return penaltyValue; }
  float TotalPenalty() const { return totalPenalty; }
  float TotalTimeWithPenalty() const { return timer.mainGameTimer + totalPenalty; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// What a pause stills and the continue gives back.
  struct PausedRun {
    bool clockStopped = true;
    bool spraying = false;
  };
  /// Counts frames over fixed stretches of game time.
  struct FrameSample {
    int frames = 0;
    float seconds = 0;
  };

  Routine PrepareWhenTrackIsSet();
  void MoveTrackToSkier();
  void SubscribeEvents();
  void PrepareDataForStart();

  void HandleInput(float step);
  void HandleTouchDown();
  void HandleDrag(const Touch& touch, float step);
  void HandleNoInput(float step);
  void SetNoInputSlowMotion(bool slow);
  void ResetNoInputEffectTimer(float addedTime);
  void Descend(float step);
  void TurnBody(float degrees);
  void SampleFrameRate();

  Routine ActivateAccelerationBoost(float duration, float power);
  void EndAccelerationBoost();
  void BoostSkier(float speed, float duration);
  Routine RunBoost(float speed, float duration);
  void EndBoost();

  Routine Jump(float length, float height);
  void EndJump();
  void OnJumpingFinished();
  void HitObstacle(const ContactPoint2D& contact, bool activateBarrier);
  void Waste();
  void StartCoasting(float duration);
  Routine Coast(float duration);
  Routine CheckPointReset();
  void PlaceAtCheckpoint();
  void SetPenalty(const DefinitionEventModifier& modifier);
  float FinishStepFraction(const Collider2D& finishCollider) const;
  void Finish();

  Ref<Collider2D> boxCollider;
  Ref<Object> leftFrontSki, leftBackSki, rightFrontSki, rightBackSki;
  Ref<Animators> animators;
  Ref<SkierParticles> skierParticles;
  Ref<UIStaminaPanel> staminaPanel;
  /// The disciplines in which a vertical drag steers too.
  std::vector<int> verticalControlTrackTypes;
  Curve turnSpeedCurve;
  /// How fast the body follows the wanted heading, relative to the turning rate.
  float angleStepCoef = 0.03f;
  /// The push-off after a respawn.
  float boostPower = 3, boostDuration = 3;
  /// Real seconds without a touch before a freeride race slows down.
  float noInputTreshHold = 1;
  /// Race seconds in which it does not.
  float noInputDelayAfterStart = 5, noInputDelayAfterJump = 5;
  /// The seconds over which a boost fades, and how.
  float boostSlowDown = 1;
  Curve bostSlowingCurve;

  SkierStates skierState = SkierStates::STANDING;
  SkierStates previousSkierState = SkierStates::STANDING;
  SkierMotion motion;
  SkierPose pose;
  std::vector<Ref<SlalomGate>> gates;
  /// The heading that shows, which follows the wanted one.
  float bodyAngle = STRAIGHT_DOWN;
  /// The latest step's move.
  Vec2 lastMove;
  float staminaThrottleModifier = 2;
  bool isFreeride = false;
  bool hasVerticalControl = true;
  bool isJumping = false;
  bool goingStraight = true;
  bool stopTime = true;
  PausedRun beforePause;

  double lastTouchTime = 0;
  Vec2 lastTouchPos;
  float noInputCounter = 0;
  /// The race time before which a lifted finger does not slow the race.
  float noInputDelay = 0;
  FrameSample frameSample;

  /// What the running push-off has added to the acceleration.
  float accelerationBoost = 0;
  /// A factor on the distance moved.
  float boostSpeed = 1;
  RoutineHandle accelerationRoutine, boostRoutine, jumpRoutine, saltoRoutine, coastRoutine;

  Vec3 currentCheckpointPosition;
  bool canResetPosition = false;
  int penaltyCounter = 0;
  float penaltyValue = 2;
  float totalPenalty = 0;
};

}  // namespace game
