/*
 * Checks how many particles a system emits and how playing, pausing, stopping and time scale
 * affect them. Systems are built from YAML and advanced in engine time by Seconds and Frames,
 * after which the tests look at the live particles. Particles are reached directly and can be
 * changed in place.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  static Ref<ParticleSystem> System(const std::string& yaml) { return Make(yaml)->Get<ParticleSystem>(); }
};

TEST_F(ParticleSystemTest, EmitsWhatWasAuthored) {
  const std::pair<const char*, size_t> cases[] = {
      {"rate: 10", 25},
      {"rate: 10.2, loop: false, duration: 2", 20},
      {"bursts: [{count: 4}, {count: 1, time: 0.8}]", 14},
      {"bursts: [{count: 4}], loop: false", 4},
      {"rate: 100, maxParticles: 30", 30},
      {"rate: 100, playOnAwake: false", 0},
  };
  for (const auto& [fields, count] : cases) {
    // A lifetime of 9 outlasts the test, so the number alive equals the number emitted.
    const auto system = System(fmt::format("ParticleSystem: {{lifetime: 9, {}}}", fields));
    // The extra 0.05 keeps the counts away from rounding: a rate of 10 gives 25.5, of which 25 are
    // whole. In the burst case three bursts of 4 and two of 1 make 14.
    Seconds(2.55f);
    EXPECT_EQ(system->Particles().size(), count) << fields;
  }
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndPauseHoldsThemAlsoBelow) {
  const auto parent = System("ParticleSystem: {rate: 30}\n/Child: {ParticleSystem: {rate: 30}}");
  const auto child = parent->Owner().Find("Child")->Get<ParticleSystem>();
  Seconds(0.5f);
  parent->Pause();
  const Vec3 held = child->Particles().front().position;
  Seconds(2);
  EXPECT_EQ(child->Particles().front().position, held);

  // Play lifts the pause, also for the child. Stop then ends only the emission, so the child
  // counts as playing until its last particle has died.
  parent->Play();
  parent->Stop();
  Seconds(0.3f);
  EXPECT_TRUE(child->IsPlaying());
  Seconds(0.8f);
  EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeEndedAndWorldOnesStayBehind) {
  const auto system =
      System("ParticleSystem: {playOnAwake: false, speed: 0, worldSpace: true}\nposition: [3, 0, 0]");
  system->Emit(2);
  // Ends the particle at the next frame; the survivor then moves to index 0.
  system->Particles()[0].remainingLifetime = 0;
  system->Owner().position.x = 4;
  Frames();
  ASSERT_EQ(system->Particles().size(), 1u);
  // With no speed of its own, the particle would be at 4 if it followed its owner.
  EXPECT_EQ(system->Particles()[0].position, Vec3(3, 0, 0));
}

TEST_F(ParticleSystemTest, OnlyUnscaledSystemsRunWhileTheGameIsPaused) {
  Time::SetTimeScale(0);
  const auto scaled = System("ParticleSystem: {rate: 30}");
  const auto unscaled = System("ParticleSystem: {rate: 30, unscaled: true}");
  Seconds(0.5f);
  EXPECT_TRUE(scaled->Particles().empty());
  EXPECT_FALSE(unscaled->Particles().empty());
}

}  // namespace
}  // namespace engine
