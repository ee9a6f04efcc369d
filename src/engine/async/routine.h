#pragma once

#include <utility>

#include "engine/async/flow.h"

namespace engine {

/// A routine that has been started. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::Flow> flow) : flow(std::move(flow)) {}

  bool IsRunning() const {
    const auto running = flow.lock();
    return running && !running->done && !running->stopped;
  }

  void Stop() const {
    if (const auto running = flow.lock()) detail::Flow::Stop(running);
  }

  detail::FlowAwaiter operator co_await() const { return {flow.lock()}; }

 private:
  // Weak, so that a failure is logged when the routine ends and not when its handle is dropped.
  std::weak_ptr<detail::Flow> flow;
};

/// Work across frames that does nothing until it is handed to `Component::StartRoutine`, and then stops with
/// that component; or until it is awaited, and then runs as a step of the flow that awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::Promise {
    promise_type() : Promise(std::make_shared<detail::Flow>(), nullptr) {}

    template <class Self, class... Args>
    explicit promise_type(Self& self, Args&...) : Promise(std::make_shared<detail::Flow>(), Pin(self)) {}

    Routine get_return_object() {
      flow->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(flow);
    }

    std::suspend_always initial_suspend() { return {}; }
    void return_void() {}
  };

  Routine(Routine&&) = default;
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (flow) detail::Flow::Stop(flow);
  }

  bool await_ready() const { return false; }

  template <class Waiter>
  bool await_suspend(std::coroutine_handle<Waiter> waiter) {
    flow->parent = waiter.promise().flow;
    flow->Resume();
    if (flow->done && !flow->IsStopped()) return false;
    flow->waiters.push_back(waiter.promise().flow);
    return true;
  }

  void await_resume() const { flow->RethrowFailure(); }

 private:
  friend class Component;

  explicit Routine(std::shared_ptr<detail::Flow> flow) : flow(std::move(flow)) {}

  std::shared_ptr<detail::Flow> flow;
};

}  // namespace engine
