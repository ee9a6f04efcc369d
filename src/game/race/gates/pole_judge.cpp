#include "game/race/gates/pole_judge.h"

namespace game {
namespace {

using engine::Vec2;

/// From the pole's position to its edges and to the line on which the skis are judged.
constexpr float LEFT_EDGE = -0.48f;
constexpr float RIGHT_EDGE = 0.42f;
constexpr float JUDGING_LINE = -0.75f;

/// How far a ski may cut into the pole's edge without missing it.
constexpr float MISSED_OFFSET = 0.15f;
/// The width of the band beyond each edge in which the body knocks the pole.
constexpr float KNOCK_OFFSET = 1;

/// The ends of the skier's body along the slope, from its position.
constexpr float FRONT_SKIER_BODY = -0.3f;
constexpr float BACK_SKIER_BODY = 0.2f;

float CrossingX(Vec2 back, Vec2 front, float line) {
  return engine::Lerp(back.x, front.x, engine::InverseLerp(back.y, front.y, line));
}

}  // namespace

PoleJudge::PoleJudge(Vec2 pole, Direction side, const SkierPoints& skier)
    : pole(pole), side(side), previous(skier) {}

PoleJudge::Brush PoleJudge::Update(const SkierPoints& skier) {
  if (isOver) return Brush::None;

  const Brush brush = isKnocked ? Brush::None : CheckBrush(skier);
  isKnocked = isKnocked || brush == Brush::KnockFromLeft || brush == Brush::KnockFromRight;

  const float line = pole.y + JUDGING_LINE;
  if (std::min(skier.leftFront.y, skier.rightFront.y) <= line) isMissed = IsPoleMissed(skier);
  isOver = shouldCheckOver && std::max(previous.leftBack.y, previous.rightBack.y) < line;

  previous = skier;
  return brush;
}

PoleJudge::Brush PoleJudge::CheckBrush(const SkierPoints& skier) const {
  const bool level = skier.body.y + FRONT_SKIER_BODY < pole.y && pole.y < previous.body.y + BACK_SKIER_BODY;
  const float across = skier.body.x - pole.x;
  if (!level || across == 0) return Brush::None;
  if (across < 0) return across > LEFT_EDGE - KNOCK_OFFSET ? Brush::KnockFromLeft : Brush::StirFromLeft;
  return across < RIGHT_EDGE + KNOCK_OFFSET ? Brush::KnockFromRight : Brush::StirFromRight;
}

bool PoleJudge::IsPoleMissed(const SkierPoints& skier) const {
  const float line = pole.y + JUDGING_LINE;
  const float left = CrossingX(previous.leftBack, skier.leftFront, line);
  const float right = CrossingX(previous.rightBack, skier.rightFront, line);
  return side == Direction::Right ? std::min(left, right) < pole.x + RIGHT_EDGE - MISSED_OFFSET
                                  : std::max(left, right) > pole.x + LEFT_EDGE + MISSED_OFFSET;
}

}  // namespace game
