#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Straight (not premultiplied) sRGB, each channel 0..1. Authored as "#rrggbb", "#rrggbbaa" or a list.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

/// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Distances from a rectangle's edges. Authored as `all`, `[vertical, horizontal]` or
/// `[top, right, bottom, left]`.
struct Insets {
  float top = 0, right = 0, bottom = 0, left = 0;
  bool operator==(const Insets&) const = default;
};

inline float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

/// From `from` to `to`, with `t` held to 0..1.
inline float Lerp(float from, float to, float t) {
  return from + (to - from) * Clamp01(t);
}

template <glm::length_t N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
  return from + (to - from) * Clamp01(t);
}

inline Color Lerp(Color from, Color to, float t) {
  return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t));
}

/// Where `value` lies between `from` and `to`, held to 0..1.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxDelta) {
  return from + std::clamp(to - from, -maxDelta, maxDelta);
}

/// The nearest whole number; halves go to the even neighbour.
/// Folds `value` into `hash`, so that a change to either changes the result.
inline void MixHash(size_t& hash, size_t value) {
  hash = (hash ^ value) * 0x9e3779b97f4a7c15 + (hash >> 29);
}

inline int RoundToInt(double value) {
  return static_cast<int>(std::lrint(value));
}

/// Degrees brought into 0..360.
float WrapDegrees(float degrees);

/// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(Quat rotation);

}  // namespace engine
