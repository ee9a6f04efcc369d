#pragma once

#include "bench/meters.h"
#include "driver/driver.h"

namespace bench {

/// What each frame of a stretch of play took. Times are in milliseconds.
struct Frames {
  std::vector<double> wall, mainThread, process, drawCalls;
  /// The main thread outside the graphics driver's calls: update, layout, batching and the like.
  std::vector<double> ownCode;
};

/// What a stretch of play showed in a window. Milliseconds.
struct Shown {
  /// Between one frame's coming on screen and the next's.
  std::vector<double> intervals;
  /// Of all threads together, for each frame.
  double process = 0;
};

/// The real game, with a stopwatch on every frame.
class TimedGame : public driver::Driver {
 public:
  using Driver::Driver;

  /// Draws the game as it stands, and waits until the last pixel is done.
  void DrawFully();

  /// Times the frames that `play` runs, and draws one in `drawEvery` of them; none for 0. The first is left
  /// out, as it also holds whatever `play` does to get ready.
  Frames Measure(int drawEvery, const std::function<void()>& play);

  /// In a game with a window: draws and shows every frame that `play` runs, when the game would show it, and
  /// times them as they come on screen.
  Shown MeasureShown(const std::function<void()>& play);

 private:
  void OnFrame() override;
  void ShowFrame();

  std::optional<std::vector<Times>> shownAt;
  std::optional<Frames> frames;
  std::optional<Times> frameStart;
  int drawInterval = 0;
};

}  // namespace bench
