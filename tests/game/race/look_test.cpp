/*
 * Checks what a race shows: the snow spray, the skier's animations and ski tracks, and the scenery
 * along the slope. The skier tests start routines or triggers on the instantiated skier, let game
 * time run, and then read the positions of body parts, the animator's state and the trails. The
 * scenery test dresses bare tracks and compares where the copies stand.
 */
#include "engine/animation/animator.h"
#include "engine/data/assets.h"
#include "engine/render/world/mesh_scatter.h"
#include "engine/render/world/trail_renderer.h"
#include "game/race/look/animators.h"
#include "game/race/look/scenery/course_features.h"
#include "game/race/look/skier_particles.h"
#include "game/race/look/track_dressing.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(Spray, GrowsWithSpeedAndMovesToOneSkiPastFifteenDegrees) {
  EXPECT_EQ(ComputeSpray(8, 0, 40, true).right, 0);
  EXPECT_FLOAT_EQ(ComputeSpray(8, 20, 0, true).left, 6);
  EXPECT_FLOAT_EQ(ComputeSpray(8, 20, 90, true).left, 14);
  // Exactly fifteen degrees still sprays evenly; at sixteen one ski gets twenty times the other,
  // and the last argument chooses which.
  EXPECT_EQ(ComputeSpray(8, 20, 15, true).left, ComputeSpray(8, 20, 15, true).right);
  EXPECT_FLOAT_EQ(ComputeSpray(8, 20, 16, true).right, 20 * ComputeSpray(8, 20, 16, true).left);
  EXPECT_FLOAT_EQ(ComputeSpray(8, 20, 16, false).left, 20 * ComputeSpray(8, 20, 16, false).right);
}

class SkierLook : public EngineTest {
 protected:
  // The members below are initialized before this body runs, so the skier and its components
  // already exist; the wait lets the start settle before a test measures anything.
  SkierLook() {
    particles->SetSkierParticles();
    animators->Go();
    Seconds(1.5f);
  }

  const std::string& State() const { return animators->model->Get<Animator>()->CurrentState(); }
  // Up is negative z in this world, so the sign is turned to make a higher part give a greater
  // number.
  float HeightOf(std::string_view part) const { return -skier->Find(part)->WorldPosition().z; }

  Ref<Object> skier = Instantiate("Race/Look/Skier");
  Ref<Animators> animators = skier->Get<Animators>();
  Ref<SkierParticles> particles = skier->Get<SkierParticles>();
};

TEST_F(SkierLook, AJumpLeavesTheSnowAndItsTracksAndLandsOnTime) {
  const auto trail = skier->GetInChildren<TrailRenderer>();
  EXPECT_NEAR(HeightOf("LeftSki"), 0, 0.05f);

  // The jump is still running after 0.8 + 1.95 = 2.75 seconds and over by 3.25, which brackets its
  // length. While it lasts the trail must not emit, or tracks would be drawn in the air.
  const RoutineHandle jump = animators->StartRoutine(animators->JumpScaler(5, 1.5f));
  Seconds(0.8f);
  EXPECT_NEAR(animators->body->scale.x, 1.5f, 0.02f);
  EXPECT_GT(HeightOf("LeftSki"), 2);
  EXPECT_FALSE(trail->emitting);

  Seconds(1.95f);
  EXPECT_TRUE(jump.IsRunning());
  Seconds(0.5f);
  EXPECT_FALSE(jump.IsRunning());
  EXPECT_EQ(State(), "Ski");
  EXPECT_TRUE(trail->emitting);

  Instantiate("AudioManager");
  particles->OnJumpingFinished();
  EXPECT_EQ(skier->GetAllInChildren<TrailRenderer>().size(), 4u);
}

TEST_F(SkierLook, ASaltoHoldsWhilePaused) {
  animators->PauseAnimator();
  // Started while paused, the salto makes no progress in the next two seconds. Once played, it has
  // the head below the skis after 0.3 seconds and is over after 0.7.
  const RoutineHandle salto = animators->StartRoutine(animators->SaltoAnimation());
  Seconds(2);
  animators->PlayAnimator();
  Seconds(0.3f);
  EXPECT_LT(HeightOf("Head"), HeightOf("LeftSki"));
  Seconds(0.4f);
  EXPECT_FALSE(salto.IsRunning());
}

TEST_F(SkierLook, AFallenSkierStandsAgainAfterAReset) {
  for (const int fall : {0, 1}) {
    animators->TriggerFall(fall);
    Seconds(2);
    EXPECT_LT(HeightOf("Head"), 1.4f) << State();
    animators->ResetSkiing();
    Seconds(1);
    EXPECT_GT(HeightOf("Head"), 2.2f);
  }
}

TEST_F(SkierLook, AFinishInTheAirStillEndsInTheWinnersPose) {
  // The win is set only five frames into the jump, so the pose has to be reached although the jump
  // was under way.
  animators->StartRoutine(animators->JumpScaler(1, 1.3f));
  Frames(5);
  animators->SetWin(true);
  Seconds(1.5f);
  EXPECT_EQ(State(), "Win");
}

using Scenery = EngineTest;

TEST_F(Scenery, EveryThemeKeepsTheSlopeClearAndFollowsItsSeed) {
  for (const std::string& path : Assets::List("scenery/")) {
    TrackLayout layout{.theme = std::filesystem::path(path).stem(),
                       .seed = 3,
                       .line = CourseLine({14, -14, 0}, 200),
                       .halfWidth = 9,
                       .finishY = -200};
    // Dresses a new track from the current layout and returns where its copies stand, so two calls
    // with one seed can be compared.
    const auto places = [&] {
      const Ref<Object> root = Object::Create("Track");
      DressTrack(*root, layout);
      std::vector<Vec2> all;
      for (const auto& copy : root->GetInChildren<MeshScatter>()->Copies()) all.push_back(copy.position);
      return all;
    };
    const std::vector<Vec2> first = places();
    const auto isOnSlope = [&](Vec2 place) {
      // The slope runs towards negative y, from the start at 0 to RUN_OUT beyond the finish, and
      // its middle shifts with the course line.
      return place.y < 0 && place.y > layout.finishY - RUN_OUT &&
             std::abs(place.x - layout.line.XAt(place.y)) < layout.halfWidth;
    };
    EXPECT_EQ(std::ranges::count_if(first, isOnSlope), 0) << path;
    EXPECT_TRUE(places() == first) << path;
    // The next seed must give other places, or the seed would have no effect.
    ++layout.seed;
    EXPECT_FALSE(places() == first) << path;
    Frames(2);
  }
}

}  // namespace
}  // namespace game
