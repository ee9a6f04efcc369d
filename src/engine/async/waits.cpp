/*
 * Parks flows in one queue for each frame point and resumes them when the scheduler reaches that
 * point. Clock waits, conditions and tweens are loops over `NextFrame`, so they look at their
 * clock or condition once per pass of that queue.
 */
#include "engine/async/waits.h"

#include <array>
#include <deque>

#include "engine/core/time.h"

namespace engine {
namespace {

struct Waiter {
  std::shared_ptr<detail::Flow> flow;
  // The frame in which the flow queued up, which matters only for `NextFrame`.
  int64_t frame;
};

std::array<std::deque<Waiter>, 3> queues;

std::deque<Waiter>& QueueOf(FramePoint::Kind kind) {
  // The enum's value is the index; `at` throws if a kind has no queue.
  return queues.at(static_cast<size_t>(kind));
}

Routine WaitOnClock(double (*clock)(), float seconds) {
  // The frame times that add up to a round number rarely hit it exactly.
  constexpr double TOLERANCE = 1e-5;
  const double end = clock() + seconds - TOLERANCE;
  // Tests after waiting, so even zero seconds take one frame.
  do {
    co_await NextFrame();
  } while (clock() < end);
}

Routine TweenOnClock(float (*deltaTime)(), float seconds, std::function<void(float)> apply) {
  // The step is added after the wait, so it is the new frame's. One second in steps of 0.4 applies
  // 0, 0.4 and 0.8, then the final 1. With zero seconds only that 1 is applied.
  for (float elapsed = 0; elapsed < seconds; elapsed += deltaTime()) {
    apply(elapsed / seconds);
    co_await NextFrame();
  }
  apply(1);
}

}  // namespace

void FramePoint::Enqueue(std::shared_ptr<detail::Flow> flow) const {
  QueueOf(kind).push_back({std::move(flow), Time::FrameCount()});
}

FramePoint NextFrame() {
  return {{}, FramePoint::Kind::NextFrame};
}

FramePoint EndOfFrame() {
  return {{}, FramePoint::Kind::EndOfFrame};
}

FramePoint NextFixedStep() {
  return {{}, FramePoint::Kind::FixedStep};
}

Routine WaitForSeconds(float seconds) {
  return WaitOnClock(Time::GameTime, seconds);
}

Routine WaitForRealSeconds(float seconds) {
  return WaitOnClock(Time::RealTime, seconds);
}

// A condition that already holds ends the routine without waiting a frame.
Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine WaitWhile(std::function<bool()> condition) {
  while (condition()) co_await NextFrame();
}

Task<> AsTask(Routine routine) {
  // A task starts at once, so this runs the routine without a component to start it. The routine
  // lives in this task's frame and is stopped if that is released early.
  co_await routine;
}

Routine Tween(float seconds, std::function<void(float)> apply) {
  return TweenOnClock(Time::DeltaTime, seconds, std::move(apply));
}

Routine TweenUnscaled(float seconds, std::function<void(float)> apply) {
  return TweenOnClock(Time::UnscaledDeltaTime, seconds, std::move(apply));
}

void Scheduler::Resume(FramePoint::Kind point) {
  auto& queue = QueueOf(point);
  // Flows that queue up meanwhile wait for the next time round.
  for (size_t due = queue.size(); due > 0; --due) {
    // A flow that queued up earlier in this same frame must wait for the next. Entries stand in
    // order of arrival, so those behind it are no older and the loop can end.
    if (point == FramePoint::Kind::NextFrame && queue.front().frame == Time::FrameCount()) break;
    // Removed before it runs, since the flow may queue up again at the back.
    const auto flow = std::move(queue.front().flow);
    queue.pop_front();
    flow->Resume();
  }
}

void Scheduler::Shutdown() {
  // Destroys the frames without resuming them; the queues then hold only flows that have nothing
  // left to run.
  detail::Promise::ReleaseAll();
  for (auto& queue : queues) queue.clear();
}

}  // namespace engine
