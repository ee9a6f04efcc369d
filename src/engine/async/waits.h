#pragma once

#include <functional>

#include "engine/async/routine.h"
#include "engine/async/task.h"

namespace engine {

/// A point of the frame at which waiting flows are resumed, first in, first out.
struct FramePoint : std::suspend_always {
  enum class Kind { NextFrame, EndOfFrame, FixedStep };

  template <class Waiter>
  void await_suspend(std::coroutine_handle<Waiter> waiter) const {
    Enqueue(waiter.promise().flow);
  }

  void Enqueue(std::shared_ptr<detail::Flow> flow) const;

  Kind kind;
};

/// Resumes after the next frame's updates.
[[nodiscard]] FramePoint NextFrame();
/// Resumes after this frame is drawn.
[[nodiscard]] FramePoint EndOfFrame();
/// Resumes after the next fixed step's triggers.
[[nodiscard]] FramePoint NextFixedStep();

/// Waits in game time, for at least a frame.
Routine WaitForSeconds(float seconds);
/// Waits in real time, for at least a frame.
Routine WaitForRealSeconds(float seconds);
/// Checks now, and then once a frame.
Routine WaitUntil(std::function<bool()> condition);
Routine WaitWhile(std::function<bool()> condition);

/// Starts a routine that no component stops.
Task<> AsTask(Routine routine);

/// Moves the clock from 0 to `seconds` a frame at a time and hands `apply` the fraction, ending on exactly 1.
Routine Tween(float seconds, std::function<void(float)> apply);
/// Like `Tween`, but it also runs while the game is paused.
Routine TweenUnscaled(float seconds, std::function<void(float)> apply);

/// For the engine's loop.
namespace Scheduler {
void Resume(FramePoint::Kind point);
/// Drops every suspended flow.
void Shutdown();
}  // namespace Scheduler

}  // namespace engine
