#pragma once

#include <chrono>

namespace app {

/// Keeps the frames to 60 a second, or, where the swap waits for the display, leaves that to the display. A
/// sleep beside a swap that waits would set the frames to a clock of their own, which beside a display that
/// refreshes a little faster skips a refresh now and then, and beside a faster one shows frames unevenly.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto PERIOD = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
  /// Faster than any display refreshes: a swap that says it waits and does not, as some drivers do for a
  /// covered window, is held to this.
  static constexpr auto SHORTEST_PERIOD = std::chrono::nanoseconds(std::chrono::seconds(1)) / 250;

  /// A turn of the loop begins.
  void Begin() { start = Clock::now(); }

  /// Waits until the next turn is due, after a frame shown or none.
  void End(bool shown, bool displayWaits);

 private:
  Clock::time_point start = Clock::now();
  Clock::time_point due = start;
};

}  // namespace app
