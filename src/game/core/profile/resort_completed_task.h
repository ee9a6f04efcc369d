#pragma once

#include "engine/core/record.h"

namespace game {

/// A track task that the player has beaten. The statics read and extend `DataHolder::completedTasks`.
struct ResortCompletedTask {
  int id_track = 0;
  int num_task = 0;
  RECORD(id_track, num_task)

  struct TaskInfo {
    int taskCount = 0;
    int tasksDone = 0;
  };

  /// Task 0 is no task and changes nothing.
  static void UpdateCompletedTasks(int trackId, int numTask);
  static bool IsTaskCompleted(int trackId, int numTask);
  static TaskInfo GetTrackTaskInfo(int trackId);
  static TaskInfo GetResortTaskInfo(int resortId);
  static int GetResortDoneTasksCount(int resortId) { return GetResortTaskInfo(resortId).tasksDone; }
};

}  // namespace game
