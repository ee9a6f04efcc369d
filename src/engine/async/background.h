#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <variant>

#include "engine/async/task.h"

namespace engine {

namespace Background {

/// Runs `work` on a thread of its own, then `then` on the main thread. `work` must not throw.
void Start(std::function<void(std::stop_token)> work, std::function<void()> then);

/// Runs `call` on the main thread in the coming frame. Any thread may post.
void Post(std::function<void()> call);

/// Blocks until each job has ended or is older than `patience`. On a virtual clock this makes a quick job
/// take no time, so that runs repeat, while a stalled one still meets its time-out.
void WaitForYoungJobs(std::chrono::milliseconds patience);

// For the engine's loop.
void DeliverResults();
/// Asks every job to stop, waits for them and drops their results.
void Shutdown();

}  // namespace Background

/// Runs `work` off the main thread; the task ends on the main thread. `work` may take a `std::stop_token`,
/// which is signalled when the engine shuts down.
template <class Work>
auto RunInBackground(Work work) {
  auto run = [work = std::move(work)](std::stop_token stop) mutable {
    if constexpr (std::invocable<Work&, std::stop_token>) {
      return work(std::move(stop));
    } else {
      return work();
    }
  };
  using Result = decltype(run(std::stop_token{}));
  struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
    std::exception_ptr failure;
  };

  const auto outcome = std::make_shared<Outcome>();
  TaskSource<Result> source;
  Background::Start(
      [outcome, run = std::move(run)](std::stop_token stop) mutable {
        try {
          if constexpr (std::is_void_v<Result>) {
            run(std::move(stop));
            outcome->result.emplace();
          } else {
            outcome->result.emplace(run(std::move(stop)));
          }
        } catch (...) {
          outcome->failure = std::current_exception();
        }
      },
      [outcome, source] {
        outcome->failure ? source.Fail(outcome->failure) : source.Complete(std::move(*outcome->result));
      });
  return source.GetTask();
}

}  // namespace engine
