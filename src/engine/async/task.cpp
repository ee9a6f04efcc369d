/*
 * Combines tasks by waiting on `Settled`, which ends without rethrowing.
 */
#include "engine/async/task.h"

namespace engine {
namespace {

Task<> ReportEnd(Task<> task, size_t index, TaskSource<size_t> first) {
  co_await task.Settled();
  first.Complete(index);
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
  // Waiting in turn still ends with the slowest, as the tasks are already running.
  for (const Task<>& task : tasks) co_await task.Settled();
  std::exception_ptr firstFailure;
  for (const Task<>& task : tasks) {
    try {
      // Reading every result marks each failure as seen, so later ones are not logged.
      task.Result();
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

Task<size_t> WhenAny(std::vector<Task<>> tasks) {
  TaskSource<size_t> first;
  // `ReportEnd` completes at once for a finished task, which ends the loop early.
  for (size_t i = 0; i < tasks.size() && !first.IsDone(); ++i) ReportEnd(tasks[i], i, first);
  return first.GetTask();
}

}  // namespace engine
