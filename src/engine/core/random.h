#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for the same seed on every machine. Not for secrets.
class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  /// The game's source, seeded by the system unless a test assigns another. Main thread only.
  static Random& Shared();

  /// From 0 up to but not including 1.
  float Value();
  float Range(float min, float max);
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);

 private:
  uint64_t Next();

  uint64_t state;
};

}  // namespace engine
