/*
 * Checks contact callbacks, push-out, shape casts and drawing between steps. The fixture moves a
 * box 1 wide and 4 high against a surface centred at y -10 whose Recorder collects the callbacks.
 * Surface must be called before a step, since it sets the recorder that Step empties. Contacts are
 * found in Physics::Step, so moving or switching a collider shows in the next step.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : ContactListener {
  void OnTriggerEnter(Collider2D&) override { calls.emplace_back("enter"); }
  void OnTriggerStay(Collider2D&) override { calls.emplace_back("stay"); }
  void OnTriggerExit(Collider2D&) override { calls.emplace_back("exit"); }
  void OnCollisionEnter(Collider2D&, const ContactPoint2D& contact) override {
    calls.emplace_back("hit");
    normal = contact.normal;
  }

  std::vector<std::string> calls;
  Vec2 normal;
};

class PhysicsTest : public EngineTest {
 protected:
  Ref<Object> Surface(const std::string& collider) {
    const Ref<Object> world = Make("/Surface: {position: [0, -10], Collider2D: " + collider + "}");
    recorder = world->Find("Surface")->Add<Recorder>();
    return world;
  }

  std::vector<std::string> StepAt(Vec2 position) {
    mover->position = {position, 0};
    return Step();
  }

  std::vector<std::string> Step() {
    Physics::Step();
    // Hands over the calls and leaves an empty list, so a check sees those of a single step.
    return std::exchange(recorder->calls, {});
  }

  Ref<Object> mover = Make("Collider2D: {size: [1, 4], body: .}");
  Ref<Recorder> recorder;
};

TEST_F(PhysicsTest, ATriggerReportsEntryStayAndExit) {
  Surface("{size: [20, 2], isTrigger: true}");
  // The mover reaches 2 below its centre: at -6.9 its bottom is at -8.9, just above the surface's
  // top at -9, and at -7.1 it is inside. At -13.1 its top, -11.1, has left the underside at -11.
  EXPECT_THAT(StepAt({9, -6.9f}), IsEmpty());
  EXPECT_THAT(StepAt({9, -7.1f}), ElementsAre("enter"));
  EXPECT_THAT(StepAt({9, -10}), ElementsAre("stay"));
  EXPECT_THAT(StepAt({9, -13.1f}), ElementsAre("exit"));
}

TEST_F(PhysicsTest, SwitchingAColliderGivesExitsAndEntries) {
  Surface("{isTrigger: true}");
  StepAt({0, -10});
  mover->Get<Collider2D>()->SetEnabled(false);
  EXPECT_THAT(Step(), ElementsAre("exit"));
  mover->Get<Collider2D>()->SetEnabled(true);
  EXPECT_THAT(Step(), ElementsAre("enter"));
}

TEST_F(PhysicsTest, CollidersFollowTheirParentsAndTheirOwnRotation) {
  const Ref<Object> world = Surface("{isTrigger: true}");
  // Places the surface's centre at (32, 0), as its own -10 is doubled and added to 20. The mover's
  // right edge lies at 30, and the quarter turn moves it to 31.5 by making its half height its
  // half width.
  world->position = {32, 20, 0};
  world->scale = Vec3(2);
  EXPECT_THAT(StepAt({29.5f, 0}), IsEmpty());
  mover->rotation = FromEuler({0, 0, 90});
  EXPECT_THAT(Step(), ElementsAre("enter"));
}

TEST_F(PhysicsTest, AnEllipseLeavesTheCornersOfItsBoxFree) {
  Surface("{shape: Ellipse, size: [20, 20], isTrigger: true}");
  // The mover covers x 9 to 10 and y -1 to 3, so it would overlap the box, whose top is at 0. At x
  // 9 the ellipse only reaches up to about -5.6.
  EXPECT_THAT(StepAt({9.5f, 1}), IsEmpty());
  EXPECT_THAT(StepAt({9.5f, -10}), ElementsAre("enter"));
}

TEST_F(PhysicsTest, ASolidReportsOneHitAndPushesTheBodyOut) {
  Surface("{size: [6, 2]}");
  // The bottom is 0.4 deep in the surface, whose top is at -9, so the body is pushed up to -7. The
  // normal points from the surface to the mover.
  EXPECT_THAT(StepAt({1, -7.4f}), ElementsAre("hit"));
  EXPECT_NEAR(recorder->normal.y, 1, 1e-4);
  EXPECT_NEAR(mover->position.y, -7, 0.03);
  // Overlaps again, but the contact has lasted since the previous step, so no second hit is
  // reported.
  EXPECT_THAT(StepAt({1, -7.2f}), IsEmpty());
}

TEST_F(PhysicsTest, ACastFindsEveryColliderOnTheWayNearestFirst) {
  const Ref<Object> world = Make(R"(
    /Far: {position: [0, -18], Collider2D: {size: [4, 2]}}
    /Aside: {position: [5, -10], Collider2D: {}}
    /Near: {position: [0, -8], Collider2D: {size: [4, 2], isTrigger: true}})");
  // The mover's bottom starts at -2 and travels 20. It meets Near's top at -7 after 5, a fraction
  // of 0.25, and Far's at -17 after 15, which is 0.75. Triggers are found too, and Far is declared
  // first to show the sorting.
  const auto hits = Physics::Cast(mover->Get<Collider2D>()->WorldShape(), {0, -20});
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[0].collider->Owner().name, "Near");
  EXPECT_NEAR(hits[0].fraction, 0.25, 0.005);
  EXPECT_NEAR(hits[1].fraction, 0.75, 0.005);
}

TEST_F(PhysicsTest, SmoothingDrawsSteadyMotionBetweenSteps) {
  struct Walker : Component {
    void FixedUpdate() override { Owner().position.x += Time::DeltaTime(); }
    void LateUpdate() override { drawn.push_back(Owner().WorldPosition().x); }
    std::vector<float> drawn;
  };
  const Ref<Walker> walker = Make("StepSmoothing: {}")->Add<Walker>();
  // A step is due only every two or three frames, so unsmoothed positions would stand still and
  // then jump.
  Time::SetFixedDeltaTime(2.5f * FRAME);
  Frames(12);
  // Leaves out the first frames, in which no step has yet moved the walker.
  for (size_t i = 4; i < walker->drawn.size(); ++i) {
    EXPECT_NEAR(walker->drawn[i] - walker->drawn[i - 1], FRAME, 1e-4);
  }
  // The shift used for drawing must not remain on the object after the frame.
  EXPECT_EQ(walker->Owner().offset, Vec3(0));
}

}  // namespace
}  // namespace engine
