/*
 * Answers whether a task is beaten and how many of a track's or resort's tasks are done, using the
 * maps in `DataHolder`. A track has as many tasks as it has defined opponents, and a track missing
 * from a map counts as 0 there.
 */
#include "game/core/profile/resort_completed_task.h"

#include "game/core/data_holder.h"
#include "game/prelude.h"

namespace game {

void ResortCompletedTask::UpdateCompletedTasks(int trackId, int numTask) {
  // The first task of a track creates its list. Note a task once only, since `tasksDone` is the
  // length of that list.
  if (numTask != 0) DataHolder::completedTasks[trackId].push_back(numTask);
}

bool ResortCompletedTask::IsTaskCompleted(int trackId, int numTask) {
  const auto* done = DataHolder::completedTasks.Find(trackId);
  return done && std::ranges::count(*done, numTask) > 0;
}

ResortCompletedTask::TaskInfo ResortCompletedTask::GetTrackTaskInfo(int trackId) {
  const auto* opponents = DataHolder::definitionOpponentsMap.Find(trackId);
  const auto* done = DataHolder::completedTasks.Find(trackId);
  return {.taskCount = opponents ? static_cast<int>(opponents->size()) : 0,
          .tasksDone = done ? static_cast<int>(done->size()) : 0};
}

ResortCompletedTask::TaskInfo ResortCompletedTask::GetResortTaskInfo(int resortId) {
  TaskInfo total;
  for (const DefinitionResort& track : DataHolder::GetResortTracks(resortId)) {
    const TaskInfo info = GetTrackTaskInfo(track.id_track);
    total.taskCount += info.taskCount;
    total.tasksDone += info.tasksDone;
  }
  return total;
}

}  // namespace game
