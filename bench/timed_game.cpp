/*
 * Records what frames cost while a stretch of play runs. `Measure` and `MeasureShown` each fill an
 * optional, run `play` and take the optional away again; `OnFrame` adds to whichever is filled and
 * does nothing when neither is.
 */
#include "bench/timed_game.h"

#include <GLES3/gl3.h>

#include "engine/render/gl.h"

namespace bench {

void TimedGame::DrawFully() {
  Draw();
  const engine::gl::DriverScope driver;
  glFinish();
}

Frames TimedGame::Measure(int drawEvery, const std::function<void()>& play) {
  drawInterval = drawEvery;
  frames.emplace();
  // With no start, the first frame only sets one; an old start would count the pause between two
  // measurements as a frame.
  frameStart.reset();
  play();
  return *std::exchange(frames, std::nullopt);
}

Shown TimedGame::MeasureShown(const std::function<void()>& play) {
  shownAt.emplace();
  play();
  const std::vector<Times> times = *std::exchange(shownAt, std::nullopt);
  Shown shown;
  for (size_t i = 1; i < times.size(); ++i) shown.intervals.push_back((times[i] - times[i - 1]).wall);
  // Three readings bound two frames, hence one less than the count.
  if (times.size() > 1) shown.process = (times.back() - times.front()).process / (times.size() - 1);
  return shown;
}

void TimedGame::ShowFrame() {
  Draw();
  Present();
  shownAt->push_back(Times::Now());
}

void TimedGame::OnFrame() {
  if (shownAt) return ShowFrame();
  if (!frames) return;
  // The size counts recorded frames, so the unrecorded first frame and the one after it both see 0
  // and are both drawn.
  const bool drawn = drawInterval > 0 && frames->wall.size() % static_cast<size_t>(drawInterval) == 0;
  if (drawn) DrawFully();
  const Times now = Times::Now();
  if (const std::optional<Times> start = std::exchange(frameStart, now)) {
    const Times spent = now - *start;
    frames->wall.push_back(spent.wall);
    frames->mainThread.push_back(spent.mainThread);
    frames->process.push_back(spent.process);
    frames->drawCalls.push_back(drawn ? engine::gl::DrawCalls() : 0);
    frames->ownCode.push_back(spent.mainThread - engine::gl::DriverMilliseconds());
  }
  engine::gl::ResetDriverTime();
}

}  // namespace bench
