/*
 * Turns a time into a value, by an ease formula or by cubic interpolation between keys. A curve
 * read from a scalar node has no keys, which is what sends evaluation to the ease. Otherwise
 * evaluation finds the segment around the time and blends the slopes at its two ends.
 */
#include "engine/animation/curve.h"

#include <numbers>

#include "engine/data/read.h"

namespace engine {

float ApplyEase(Ease ease, float t) {
  // Settles both ends for every ease, so `Step` still reaches 1 at t = 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  constexpr float PI = std::numbers::pi_v<float>;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t * t;
    case Ease::Out:
      return 1 - left * left * left;
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Back:
      return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::Elastic:
      return 1 - left * left * left * std::cos(t * 4.5f * PI);
    case Ease::Bounce:
      return 1 - left * left * std::abs(std::cos(t * t * 3.5f * PI));
    case Ease::Step:
      return 0;
  }
  return t;
}

Curve Curve::FromNode(const Node& node) {
  Curve curve;
  if (node.IsScalar()) {
    Read(node, curve.ease);
    return curve;
  }
  Read(node, curve.keys);
  // Equal times fail as well, because the width of a segment is a divisor.
  if (std::ranges::adjacent_find(curve.keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != curve.keys.end()) {
    node.Fail("the keys' times must rise");
  }
  return curve;
}

float Curve::operator()(float time) const {
  if (keys.empty()) return ApplyEase(ease, time);
  if (time <= keys.front().x) return keys.front().y;
  size_t next = 1;
  while (next < keys.size() && keys[next].x <= time) ++next;
  // A single key returns here or above, so `SlopeAt` can count on two.
  if (next == keys.size()) return keys.back().y;

  const Vec2 from = keys[next - 1];
  const Vec2 span = keys[next] - from;
  const float t = (time - from.x) / span.x;
  // Keys (0, 0), (1, 1), (2, 1) at time 0.5 have slopes 1 and 0, so bend is 0.5 and the value 0.5
  // + 0.125 = 0.625.
  const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
  return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

// The harmonic mean of the neighbouring slopes keeps the curve between its keys.
float Curve::SlopeAt(size_t key) const {
  const auto slopeAfter = [this](size_t i) {
    return (keys[i + 1].y - keys[i].y) / (keys[i + 1].x - keys[i].x);
  };
  if (key == 0) return slopeAfter(0);
  if (key + 1 == keys.size()) return slopeAfter(key - 1);
  const float before = slopeAfter(key - 1);
  const float after = slopeAfter(key);
  // A peak, a dip or a flat neighbour gets slope 0, which also avoids dividing by a zero sum.
  // Slopes 1 and 3 give 1.5.
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace engine
