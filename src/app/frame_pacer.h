#pragma once

#include <chrono>
#include <functional>

namespace app {

/// Shows the frames 60 times a second, or, where the swap waits for the display, leaves that to the display.
/// A sleep beside a swap that waits would set the frames to a clock of their own, which beside a display that
/// refreshes a little faster skips a refresh now and then, and beside a faster one shows frames unevenly.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto PERIOD = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
  /// Faster than any display refreshes: a swap that says it waits and does not, as some drivers do for a
  /// covered window, is held to this.
  static constexpr auto SHORTEST_PERIOD = std::chrono::nanoseconds(std::chrono::seconds(1)) / 250;

  /// Before a frame is shown, waits until it is due. On its own clock it has `finish` complete the drawing
  /// first, so that frames come on screen at even intervals however long each took to draw.
  void AwaitShowing(bool displayWaits, const std::function<void()>& finish);

  /// After a turn of the loop that showed nothing, waits until the next is due.
  void AwaitNextTurn();

 private:
  void AwaitDue();

  Clock::time_point due = Clock::now();
  Clock::time_point shown = due;
};

}  // namespace app
