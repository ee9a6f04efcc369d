/*
 * Sends a burst of coin or gem particles towards a target and raises a counter text by an equal
 * share as each one arrives. The overloads without a target look up the top bar and hand over to
 * the one with a target, which settles any earlier burst before it sets up its own. Update then
 * pulls the particles in and pays into the running amount.
 */
#include "game/ui/effects/focus_particles.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "game/menu/bars/ui_top_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/text/number_formatter.h"

namespace game {
namespace {

/// In canvas units.
constexpr float ARRIVAL_DISTANCE = 30;
constexpr float ATTRACTIONS_PER_SECOND = 60;
constexpr float NO_ATTRACTION = 1e-5f;

}  // namespace

DESCRIBE(FocusParticles) {
  FIELDS(remainingLifetimeAttraction, coin, gem, particles);
}

void FocusParticles::Explode(int count, bool useCoins) {
  const AudioLibrary& sounds = AudioLibrary::Instance();
  AudioManager::Instance()->PlaySfx(useCoins ? sounds.profile_coinsBuy : sounds.profile_gemsBuy);
  const Ref<UITopPanel> bar = Scenes::FindFirst<UITopPanel>();
  if (!bar) return;
  const Ref<Object> icon = useCoins ? bar->coinTarget : bar->gemTarget;
  Explode(Vec3(icon->WorldRect().Center(), 0), useCoins ? bar->coinText : bar->gemText, count, useCoins);
}

void FocusParticles::Imlode(int count, bool useCoins) {
  const Ref<UITopPanel> bar = Scenes::FindFirst<UITopPanel>();
  if (bar) Explode(Owner().WorldPosition(), useCoins ? bar->coinText : bar->gemText, count, useCoins);
}

void FocusParticles::Explode(Vec3 particleTarget, Ref<Text> counter, int count, bool useCoins) {
  if (count <= 0) return;
  SetActive(true);
  // What is still in flight is paid out now: it would otherwise be counted towards this reward.
  for (const Particle& particle : particles->Particles()) {
    if (particle.remainingLifetime > 0) CountArrival();
  }
  particles->Clear();

  const int emitted = std::min(count, particles->maxParticles);
  particles->sprite = useCoins ? coin : gem;
  particles->Emit(emitted);
  target = particleTarget;
  amountText = std::move(counter);
  // The profile already holds the reward, so the counter starts below it: with 1200 coins and a
  // reward of 500 it starts at 700.
  amount = (useCoins ? Profile::Money : Profile::Gems) - count;
  // The system may allow fewer particles than there are units to pay, so each carries a share: 500
  // coins on 50 particles make 10 each. Shares may be fractions, which is why the amount is a
  // double and is rounded only for display.
  amountAdded = static_cast<double>(count) / emitted;
  ShowAmount();
}

void FocusParticles::Update() {
  if (particles->Particles().empty()) return;
  // The distance check and the pull need the target in the same space as the particle positions.
  const Vec3 goal = particles->worldSpace ? target : particles->Owner().ToLocal(target);
  for (Particle& particle : particles->Particles()) {
    const float attraction = Clamp01(remainingLifetimeAttraction(particle.remainingLifetime));
    if (attraction < NO_ATTRACTION || particle.remainingLifetime <= 0) continue;
    if (glm::distance(particle.position, goal) < ARRIVAL_DISTANCE) {
      // A particle without lifetime is skipped above, so an arrival is counted once.
      particle.remainingLifetime = 0;
      CountArrival();
    } else {
      // The power makes the pull independent of the frame rate: at an attraction of 0.1, a frame
      // of 1/60 s leaves 0.9 of the way and one of 1/30 s leaves 0.81.
      const float remaining = std::pow(1 - attraction, Time::DeltaTime() * ATTRACTIONS_PER_SECOND);
      particle.position = Lerp(goal, particle.position, remaining);
    }
  }
}

void FocusParticles::CountArrival() {
  amount += amountAdded;
  ShowAmount();
}

void FocusParticles::ShowAmount() {
  if (amountText) amountText->text = NumberFormatter::SeparateThousands(RoundToInt(amount));
}

}  // namespace game
