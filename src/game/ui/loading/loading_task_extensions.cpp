/*
 * Gives a task some time to finish and, if it is still running, puts up indicators that are
 * destroyed once it has settled. The functions in `loading` leave the outcome to their callers,
 * who await the task again, while ShowDownloading does that itself.
 */
#include "game/ui/loading/loading_task_extensions.h"

#include "engine/ui/image.h"

namespace game {
namespace {

/// Whether `task` is still running after `delay` milliseconds.
Task<bool> Outlasts(Task<> task, int delay) {
  // With a delay of zero an unfinished task gets its indicator at once.
  if (!task.IsDone() && delay > 0) {
    co_await WhenAny({task, AsTask(WaitForRealSeconds(static_cast<float>(delay) / 1000))});
  }
  co_return !task.IsDone();
}

Task<> RemoveAfter(Task<> task, std::vector<Ref<Object>> indicators) {
  // Waits for the end without taking the outcome, so that the indicators also go when the task
  // fails.
  co_await task.Settled();
  for (const Ref<Object>& indicator : indicators) {
    // An indicator may have gone already, together with its container.
    if (indicator) indicator->Destroy();
  }
}

}  // namespace

Task<> loading::IndicateIn(Task<> task, Ref<Object> container, std::optional<Color> backgroundColor,
                           int delay) {
  // Only logged: the empty container is skipped further on, and the caller still gets the task's
  // result.
  if (!container) Log::Error("Loading container not initialized! Continuing without loading animation");
  return IndicateInAll(std::move(task), {std::move(container)}, backgroundColor, delay);
}

Task<> loading::IndicateInAll(Task<> task, std::vector<Ref<Object>> containers,
                              std::optional<Color> backgroundColor, int delay) {
  if (!co_await Outlasts(task, delay)) co_return;
  std::vector<Ref<Object>> indicators;
  for (const Ref<Object>& container : containers) {
    if (!container) continue;
    indicators.push_back(Instantiate("UI/LoadingCircle", container));
    if (backgroundColor) indicators.back()->Get<Image>()->color = *backgroundColor;
  }
  co_await RemoveAfter(task, std::move(indicators));
}

Task<> ShowDownloading(Task<> task) {
  if (co_await Outlasts(task, DEFAULT_DELAY))
    co_await RemoveAfter(task, {Instantiate("UI/DownloadingCircle")});
  // Passes a failure of the task on to the caller.
  co_await task;
}

}  // namespace game
