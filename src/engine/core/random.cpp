/*
 * Each draw advances a 64-bit state by a fixed step and scrambles it; the public methods shape
 * that result into a range.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

Random& Random::Shared() {
  static Random shared(std::random_device{}());
  return shared;
}

float Random::Value() {
  // Keeps the top 24 bits, which a float holds exactly; the largest result is 1 - 2^-24.
  return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because `max - min` can overflow an int.
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace engine
