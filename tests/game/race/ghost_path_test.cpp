/*
 * Checks the binary form in which a ghost's points are exchanged, and the interpolation between
 * two points. Reading is all or nothing for damaged values, but lenient about a tail shorter than
 * one point.
 */
#include "game/race/ghost/ghost_path.h"

#include <cstring>

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::IsEmpty;

const GhostPoint JUMP{1, {2, 3, 4}, {8, 5, 6, 7}, 9, 10, SkierEvent::JumpStart, 11, 12};

TEST(GhostPath, PacksFortyNineBytesAPointInTheOrderThatPeersRead) {
  const std::string bytes = GhostPath{{JUMP}}.Pack();
  ASSERT_EQ(bytes.size(), 49);
  EXPECT_EQ(bytes[40], 1);
  float expected = 1;
  // Ten floats fill bytes 0 to 39, the event takes byte 40, and the last two floats follow
  // unaligned, hence the memcpy. The rotation's first member, 8, is packed after its other three.
  for (const size_t offset : {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 41, 45}) {
    float value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    EXPECT_EQ(value, expected++) << offset;
  }
}

TEST(GhostPath, ReadsWholePointsAndNothingOfADamagedGhost) {
  const GhostPath path{{JUMP, {.time = 2}}};
  EXPECT_EQ(GhostPath::FromBase64(path.ToBase64()).points, path.points);
  EXPECT_EQ(GhostPath::Unpack(path.Pack() + "tail").points, path.points);
  EXPECT_THAT(GhostPath::Unpack(std::string(48, '\0')).points, IsEmpty());
  EXPECT_THAT(GhostPath::FromBase64("not a ghost!").points, IsEmpty());
  // One infinite value in the second point discards the sound first point too.
  EXPECT_THAT(GhostPath::Unpack(GhostPath{{JUMP, {.jumpLength = INFINITY}}}.Pack()).points, IsEmpty());
}

TEST(GhostPath, TurnsTheShortWayThroughStraightDown) {
  // -150 is the same as 210, so the short way from 170 is 40 degrees through 180, with 190
  // halfway.
  const GhostPoint left{.time = 1, .angle = engine::FromEuler({0, 0, 170})};
  const GhostPoint right{.time = 2, .point = {4, 0, 0}, .angle = engine::FromEuler({0, 0, -150})};
  const GhostPoint middle = Interpolate(left, right, 1.5f);
  EXPECT_NEAR(engine::ToEuler(middle.angle).z, 190, 0.01);
  EXPECT_EQ(middle.point.x, 2);
}

}  // namespace
}  // namespace game
