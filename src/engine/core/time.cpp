#include "engine/core/time.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// After a hitch the game slows down rather than leaping ahead.
constexpr float LONGEST_FRAME = 0.1f;
constexpr float SHORTEST_FIXED_STEP = 1e-4f;
constexpr double MOST_STEPS_PER_FRAME = 8;
// Keeps rounding from turning one step a frame into none now and two later.
constexpr double STEP_TOLERANCE = 1e-4;

struct Clocks {
  float delta = 0;
  float unscaledDelta = 0;
  double game = 0;
  double real = 0;
  int64_t frame = 0;
  float scale = 1;
  float fixedStep = Time::DEFAULT_FIXED_STEP;
  // Counted in steps rather than seconds, so that shortening the step does not cause a burst of them.
  double stepsOwed = 0;
  bool inFixedStep = false;
} clocks;

std::atomic<bool> wallClockIsVirtual = false;
std::atomic<WallClock::TimePoint> virtualNow;

}  // namespace

namespace Time {

float DeltaTime() {
  return clocks.inFixedStep ? clocks.fixedStep : clocks.delta;
}

float UnscaledDeltaTime() {
  return clocks.inFixedStep && clocks.scale > 0 ? clocks.fixedStep / clocks.scale : clocks.unscaledDelta;
}

double GameTime() {
  return clocks.game;
}

double RealTime() {
  return clocks.real;
}

int64_t FrameCount() {
  return clocks.frame;
}

float TimeScale() {
  return clocks.scale;
}

void SetTimeScale(float scale) {
  clocks.scale = std::max(0.f, scale);
}

float FixedDeltaTime() {
  return clocks.fixedStep;
}

void SetFixedDeltaTime(float seconds) {
  clocks.fixedStep = std::max(SHORTEST_FIXED_STEP, seconds);
}

float FixedStepFraction() {
  return static_cast<float>(std::clamp(clocks.stepsOwed, 0.0, 1.0));
}

void Reset() {
  clocks = {};
}

void BeginFrame(float realSeconds) {
  ++clocks.frame;
  clocks.real += realSeconds;
  clocks.unscaledDelta = std::min(realSeconds, LONGEST_FRAME);
  clocks.delta = clocks.unscaledDelta * clocks.scale;
  clocks.game += clocks.delta;
  clocks.stepsOwed = std::min(clocks.stepsOwed + clocks.delta / clocks.fixedStep, MOST_STEPS_PER_FRAME);
  WallClock::Advance(std::chrono::duration<double>(realSeconds));
}

bool NextFixedStep() {
  clocks.inFixedStep = clocks.scale > 0 && clocks.stepsOwed >= 1 - STEP_TOLERANCE;
  if (clocks.inFixedStep) clocks.stepsOwed = std::max(0.0, clocks.stepsOwed - 1);
  return clocks.inFixedStep;
}

}  // namespace Time

namespace WallClock {

TimePoint Now() {
  return wallClockIsVirtual ? virtualNow.load() : std::chrono::system_clock::now();
}

int64_t UnixSeconds() {
  return std::chrono::floor<std::chrono::seconds>(Now()).time_since_epoch().count();
}

void UseVirtual(TimePoint start) {
  virtualNow = start;
  wallClockIsVirtual = true;
}

void Advance(std::chrono::duration<double> duration) {
  virtualNow = virtualNow.load() + std::chrono::round<TimePoint::duration>(duration);
}

}  // namespace WallClock

}  // namespace engine
