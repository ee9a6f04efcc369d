#pragma once

#include <stdexcept>
#include <utility>

#include "engine/async/flow.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct Returning : Promise {
  using Promise::Promise;
  void return_value(T value) { static_cast<FlowOf<T>&>(*flow).result.emplace(std::move(value)); }
};

template <>
struct Returning<void> : Promise {
  using Promise::Promise;
  void return_void() {}
};

}  // namespace detail

/// Work that starts at once, runs to its first wait, and goes on whether or not its object is active or
/// alive. Any number of flows may await it; each gets a copy of the result, or its failure rethrown.
/// Calling one without awaiting it is fine: a failure that nobody looks at is logged.
template <class T>
class Task {
 public:
  struct promise_type : detail::Returning<T> {
    promise_type() : detail::Returning<T>(std::make_shared<detail::FlowOf<T>>(), nullptr) {}

    template <class Self, class... Args>
    explicit promise_type(Self& self, Args&...)
        : detail::Returning<T>(std::make_shared<detail::FlowOf<T>>(), detail::Promise::Pin(self)) {}

    Task get_return_object() {
      this->flow->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this->flow);
    }

    std::suspend_never initial_suspend() { return {}; }
  };

  /// No task. It tests false and counts as done.
  Task() = default;

  /// Any task is also a `Task<>` that forgets the result.
  template <class U>
    requires std::is_void_v<T>
  Task(const Task<U>& other) : flow(other.flow) {}

  explicit operator bool() const { return flow != nullptr; }
  bool IsDone() const { return !flow || flow->done; }
  bool IsFaulted() const { return flow && flow->done && flow->failure; }
  bool operator==(const Task&) const = default;

  /// The result of a task that is done, or its failure rethrown.
  T Result() const {
    if (flow) flow->RethrowFailure();
    if constexpr (!std::is_void_v<T>) {
      const auto* typed = static_cast<detail::FlowOf<T>*>(flow.get());
      if (!typed || !typed->result) throw std::logic_error("The task has no result");
      return *typed->result;
    }
  }

  auto operator co_await() const {
    struct Awaiter : detail::FlowAwaiter {
      T await_resume() const { return Task(flow).Result(); }
    };
    return Awaiter{{flow}};
  }

  /// Awaits the end of the task, and leaves its result or failure for others.
  auto Settled() const {
    struct Awaiter : detail::FlowAwaiter {
      void await_resume() const {}
    };
    return Awaiter{{flow}};
  }

 private:
  template <class U>
  friend class Task;
  template <class U>
  friend class TaskSource;

  explicit Task(std::shared_ptr<detail::Flow> flow) : flow(std::move(flow)) {}

  std::shared_ptr<detail::Flow> flow;
};

/// A task that is ended by hand. Copies share the task, and only the first ending counts.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(flow); }
  bool IsDone() const { return flow->done; }

  /// Takes the result, if there is one. Waiters resume inside this call.
  template <class... Result>
  void Complete(Result&&... result) const {
    if (flow->done) return;
    if constexpr (!std::is_void_v<T>) flow->result.emplace(std::forward<Result>(result)...);
    std::shared_ptr(flow)->Finish();
  }

  void Fail(std::exception_ptr failure) const {
    if (flow->done) return;
    flow->failure = std::move(failure);
    std::shared_ptr(flow)->Finish();
  }

 private:
  std::shared_ptr<detail::FlowOf<T>> flow = std::make_shared<detail::FlowOf<T>>();
};

/// Ends when every task has ended, with the failure of the first in the list that failed.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends when the first task does, with its index. Its result or failure is left in the task.
Task<size_t> WhenAny(std::vector<Task<>> tasks);

}  // namespace engine
