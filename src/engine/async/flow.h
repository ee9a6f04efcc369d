#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/generation.h"
#include "engine/core/cancellation.h"

namespace engine::detail {

/// The progress of one task or routine, shared by its coroutine, its handles and whoever waits for it.
struct Flow {
  Flow() = default;
  Flow(const Flow&) = delete;
  Flow& operator=(const Flow&) = delete;
  /// Logs a failure that nobody looked at.
  virtual ~Flow();

  /// Runs the coroutine on, unless it has ended or been stopped.
  void Resume();
  /// Marks the flow done and resumes its waiters, first come first served.
  void Finish();
  /// The coroutine is never resumed again; its frame is released at the end of the frame.
  static void Stop(const std::shared_ptr<Flow>& flow);
  bool IsStopped() const;
  void RethrowFailure();

  std::coroutine_handle<> coroutine;
  /// The flow that awaits this routine as one of its steps, and stops it when it is itself stopped.
  std::weak_ptr<Flow> parent;
  std::vector<std::shared_ptr<Flow>> waiters;
  std::exception_ptr failure;
  /// The generation that the flow was started in.
  std::uint64_t generation = Generation::detail::OfNewFlow();
  bool failureSeen = false;
  bool done = false;
  bool stopped = false;
};

template <class T>
struct FlowOf : Flow {
  std::optional<T> result;
};

template <>
struct FlowOf<void> : Flow {};

/// Passes on the awaiter of one wait, and unwinds a flow that resumes from it after its generation has ended:
/// with the failure of what it awaited, or else with `GenerationEnded`.
template <class Awaiter>
struct Resumption {
  Awaiter awaiter;
  std::uint64_t generation;

  bool await_ready() { return awaiter.await_ready(); }

  template <class Waiter>
  decltype(auto) await_suspend(std::coroutine_handle<Waiter> waiter) {
    return awaiter.await_suspend(waiter);
  }

  decltype(auto) await_resume() {
    if (Generation::detail::HasEnded(generation)) [[unlikely]] {
      awaiter.await_resume();
      throw GenerationEnded();
    }
    return awaiter.await_resume();
  }
};

/// What the promises of tasks and routines have in common.
class Promise {
 public:
  Promise(const Promise&) = delete;
  Promise& operator=(const Promise&) = delete;

  auto final_suspend() noexcept {
    struct Finisher : std::suspend_always {
      std::shared_ptr<Flow> flow;
      void await_suspend(std::coroutine_handle<> coroutine) noexcept {
        const auto finished = std::move(flow);
        coroutine.destroy();
        finished->Finish();
      }
    };
    return Finisher{{}, flow};
  }

  void unhandled_exception() { flow->failure = std::current_exception(); }

  /// Every wait of a flow goes through here, so that none resumes into a generation that has ended.
  template <class Awaitable>
  auto await_transform(Awaitable&& awaitable) {
    if constexpr (requires { awaitable.operator co_await(); }) {
      return Resumption<decltype(awaitable.operator co_await())>{awaitable.operator co_await(),
                                                                 flow->generation};
    } else {
      // The awaitable lives until the end of the expression that awaits it, which the wait is part of.
      return Resumption<std::remove_reference_t<Awaitable>&>{awaitable, flow->generation};
    }
  }

  /// Releases the frames of stopped routines and lets their waiters go on.
  static void ReleaseStopped();
  /// Releases every suspended frame without resuming anything.
  static void ReleaseAll();

  const std::shared_ptr<Flow> flow;

 protected:
  Promise(std::shared_ptr<Flow> flow, std::shared_ptr<const void> pin);
  ~Promise();

  /// A method's promise is handed the object first. One that is shared is kept until the flow ends.
  template <class Self>
  static std::shared_ptr<const void> Pin(Self& self) {
    if constexpr (requires { self.weak_from_this(); }) return self.weak_from_this().lock();
    return nullptr;
  }

 private:
  std::shared_ptr<const void> pin;
  Promise* previous = nullptr;
  Promise* next = nullptr;
};

/// Suspends the caller until `flow` is done.
struct FlowAwaiter {
  std::shared_ptr<Flow> flow;

  bool await_ready() const { return !flow || flow->done; }

  template <class Waiter>
  void await_suspend(std::coroutine_handle<Waiter> waiter) const {
    flow->waiters.push_back(waiter.promise().flow);
  }

  void await_resume() const {
    if (flow) flow->RethrowFailure();
  }
};

}  // namespace engine::detail
