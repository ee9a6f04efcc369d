/*
 * Checks how a gate pole judges a skier who rides past it towards negative y: whether the skis
 * pass on the right side, and whether the body knocks the pole. The pole is built with the skier's
 * first position and then updated along the ride.
 */
#include "game/race/gates/pole_judge.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Vec2;
using enum PoleJudge::Direction;

/// Skis 3 long and 0.6 apart, whose tails are `skid` to the side of their tips.
SkierPoints SkierAt(Vec2 body, float skid) {
  // The order is the body, then tip and tail of the left ski, then of the right; tips lead at the
  // smaller y.
  return {body, body + Vec2{-0.3f, -1.5f}, body + Vec2{skid - 0.3f, 1.5f}, body + Vec2{0.3f, -1.5f},
          body + Vec2{skid + 0.3f, 1.5f}};
}

void RideBy(PoleJudge& pole, float x, float skid = 0) {
  for (float y = 5; y > -5; y -= 0.3f) pole.Update(SkierAt({x, y}, skid));
}

TEST(PoleJudge, JudgesTheSkisAtItsLineAndTheBodyAtItsFoot) {
  // At 0.6 on the right the left ski runs at 0.3 and passes, yet at -0.6 on the left the skier
  // fails. With a skid of -2 the tails swing to the wrong side.
  const struct {
    PoleJudge::Direction side;
    float x, skid;
    bool passed, knocked;
  } cases[] = {
      {Right, 3, 0, true, false},   {Right, 0.6f, 0, true, true},  {Right, 0.5f, 0, false, true},
      {Right, -3, 0, false, false}, {Right, 2, -2, false, false},  {Right, 0, 0, false, false},
      {Left, -0.7f, 0, true, true}, {Left, -0.6f, 0, false, true}, {Left, -1.5f, 0, true, false},
  };
  for (const auto& ride : cases) {
    PoleJudge pole({0, 0}, ride.side, SkierAt({ride.x, 5}, ride.skid));
    RideBy(pole, ride.x, ride.skid);
    EXPECT_TRUE(pole.IsPoleFinished());
    EXPECT_EQ(pole.IsPassed(), ride.passed) << ride.x;
    EXPECT_EQ(pole.IsKnocked(), ride.knocked) << ride.x;
  }
}

TEST(PoleJudge, IsNeverPassedAfterACrash) {
  PoleJudge pole({0, 0}, Right, SkierAt({3, 5}, 0));
  pole.DisableIsOver();
  RideBy(pole, 3);
  EXPECT_FALSE(pole.IsPassed());
}

}  // namespace
}  // namespace game
