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

/// The real game, with a stopwatch on every frame.
class TimedGame : public driver::Driver {
 public:
  using Driver::Driver;

  /// Draws the game as it stands, and waits until the last pixel is done.
  void DrawFully();

  /// Times the frames that `play` runs, and draws one in `drawEvery` of them; none for 0. The first is left
  /// out, as it also holds whatever `play` does to get ready.
  Frames Measure(int drawEvery, const std::function<void()>& play);

 private:
  void OnFrame() override;

  std::optional<Frames> frames;
  std::optional<Times> frameStart;
  int drawInterval = 0;
};

}  // namespace bench
