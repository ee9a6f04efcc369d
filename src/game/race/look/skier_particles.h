#pragma once

#include "game/prelude.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// Particles a second from each ski.
struct SprayRates {
  float left = 0, right = 0;
};

/// `turnAngle` is in degrees; past a slight turn, one ski throws nearly all of the snow.
SprayRates ComputeSpray(float baseRate, float speed, float turnAngle, bool isRight);

/// The spray, the ski tracks, the landing burst and the boost's flames.
class SkierParticles : public Component {
  COMPONENT(SkierParticles, Component)

 public:
  /// Stills the spray and begins new tracks: at the start, at the finish and at a crash.
  void SetSkierParticles();
  /// Tiring ground, as `effectorStaminaModifier` has it, also throws more snow.
  void SetEmission(Vec2 velocity, float clampedDirAngle, bool isRight, bool isJumping,
                   float effectorStaminaModifier);
  void SkiParticles(bool play);
  /// Whether `SkiParticles` last let the spray play.
  bool IsSpraying() const;
  void OnJumpingFinished();
  void ResetTrail();
  void Cloth(bool turnOn);
  void BoostEffect(bool active);

  void LateUpdate() override;

 private:
  void SetSpray(SprayRates rates);
  void BeginTrails();
  void AimEdgeSpray();

  Template skiTrailPrefab;
  std::vector<Ref<Object>> skiTrailLeftPlaceholder, skiTrailRightPlaceholder;
  Ref<Object> clothBarrier;
  Ref<ParticleSystem> jumpImpactEffect, leftSkiParticles, rightSkiParticles, boostParticles;
  /// Thrown up for as long as the skis slide on the snow, and out to the side as far as the figure leans.
  Ref<ParticleSystem> powder, edgeSpray;
  /// Particles for each unit of a full carve.
  float edgeSprayDensity = 0;
  Ref<Animator> animator;

  /// The trails that are being laid. Earlier ones stay until they have faded.
  std::vector<Ref<TrailRenderer>> newestTrails;
  std::optional<float> defaultEmissionRate;
};

}  // namespace game
