#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The frame's clocks, in seconds. Main thread only.
namespace Time {

inline constexpr float DEFAULT_FIXED_STEP = 1.f / 60;

/// Game time since the previous frame; inside a fixed step, the length of that step.
float DeltaTime();
/// Like `DeltaTime`, but whatever the time scale.
float UnscaledDeltaTime();
/// Game time since launch. It follows the time scale.
double GameTime();
/// Real time since launch, as of the start of this frame.
double RealTime();
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);
/// The length of a fixed step in game time. It does not follow the time scale by itself.
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);
/// How far this frame lies between the last fixed step and the next, 0..1.
float FixedStepFraction();

// For the engine's loop.
void Reset();
void BeginFrame(float realSeconds);
/// Enters the next fixed step that is due in this frame; false when there is none left.
bool NextFixedStep();

}  // namespace Time

/// The calendar clock. Any thread may read it.
namespace WallClock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
int64_t UnixSeconds();
/// Like `UnixSeconds`, with the fraction.
inline double Seconds() {
  return std::chrono::duration<double>(Now().time_since_epoch()).count();
}

/// Leaves the system's clock: from `start` on, the time moves only with frames and `Advance`.
void UseVirtual(TimePoint start);
/// Moves a virtual clock on; the system's clock moves by itself.
void Advance(std::chrono::duration<double> duration);

}  // namespace WallClock

}  // namespace engine
