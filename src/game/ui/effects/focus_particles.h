#pragma once

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

/// Coins or gems that burst out and fly into a counter, which counts up as they arrive. The reward must
/// already be in the profile. See the template UI/FocusParticles.
class FocusParticles : public Component {
  COMPONENT(FocusParticles, Component)

 public:
  /// To the top bar, with the sound of a purchase.
  void Explode(int count, bool useCoins);
  /// To any point of the canvas, in silence.
  void Explode(Vec3 particleTarget, Ref<Text> counter, int count, bool useCoins);
  /// Back to the effect's own place, while the top bar counts up.
  void Imlode(int count, bool useCoins);

  void Update() override;

 private:
  void CountArrival();
  void ShowAmount();

  /// From a particle's remaining seconds to the share of the way that it covers in a sixtieth of a second.
  Curve remainingLifetimeAttraction;
  Sprite coin, gem;
  Ref<ParticleSystem> particles;

  Vec3 target;
  double amount = 0;
  /// What one particle is worth.
  double amountAdded = 0;
  Ref<Text> amountText;
};

}  // namespace game
