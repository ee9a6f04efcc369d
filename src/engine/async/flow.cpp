/*
 * Drives coroutine frames from resumption to release. Finishing a flow resumes its waiters, while
 * stopping one only queues it until `ReleaseStopped` destroys the frame and finishes it. Promises
 * link themselves into a list, through which `ReleaseAll` finds the frames that remain.
 */
#include "engine/async/flow.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

void Generation::End() {
  // Earlier numbers now compare as ended; `LASTING`, the largest value, never does.
  ++detail::current;
}

namespace detail {
namespace {

// Every coroutine frame in existence, newest first.
Promise* newestPromise = nullptr;
std::vector<std::shared_ptr<Flow>> stoppedFlows;

}  // namespace

Flow::~Flow() {
  if (failure && !failureSeen) Log::Exception(failure);
}

void Flow::Resume() {
  if (!coroutine || IsStopped()) return;
  // Flows started while this one runs inherit its generation.
  const Generation::detail::Running running(generation);
  coroutine.resume();
}

void Flow::Finish() {
  // Set before the waiters run, so one that awaits this flow again passes straight through.
  done = true;
  for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void Flow::Stop(const std::shared_ptr<Flow>& flow) {
  if (flow->done || flow->stopped) return;
  flow->stopped = true;
  stoppedFlows.push_back(flow);
}

bool Flow::IsStopped() const {
  // A step counts as stopped as soon as any flow above it is, before its own frame is released.
  if (stopped) return true;
  const auto caller = parent.lock();
  return caller && caller->IsStopped();
}

void Flow::RethrowFailure() {
  failureSeen = true;
  if (failure) std::rethrow_exception(failure);
}

Promise::Promise(std::shared_ptr<Flow> flow, std::shared_ptr<const void> pin)
    : flow(std::move(flow)), pin(std::move(pin)), next(std::exchange(newestPromise, this)) {
  if (next) next->previous = this;
}

Promise::~Promise() {
  // A late `Resume` then finds no coroutine and does nothing.
  flow->coroutine = nullptr;
  (previous ? previous->next : newestPromise) = next;
  if (next) next->previous = previous;
}

void Promise::ReleaseStopped() {
  // Releasing a frame stops the routine that it was awaiting.
  while (!stoppedFlows.empty()) {
    // Taken out first, because `destroy` can append to this list.
    for (const auto& flow : std::exchange(stoppedFlows, {})) {
      if (flow->coroutine) flow->coroutine.destroy();
      flow->Finish();
    }
  }
}

void Promise::ReleaseAll() {
  while (newestPromise) {
    // Keeps the flow alive once its frame, and the promise in it, are gone.
    const auto flow = newestPromise->flow;
    flow->coroutine.destroy();
    flow->waiters.clear();
  }
  stoppedFlows.clear();
}

}  // namespace detail
}  // namespace engine
