#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

class TaskRewardSetter;
class UITrackMenuTaskManager;
struct SingleplayerOpponent;

/// One row of a track's task list: a rival and the time to beat.
class UITrackMenuTask : public Component {
  COMPONENT(UITrackMenuTask, Component)

 public:
  /// For a task that is done or still to come.
  void SetTask(const SingleplayerOpponent& opponent);
  /// For the task that the next race is about.
  void SetActiveTask(const SingleplayerOpponent& opponent);
  /// Hands over the medal, and tells `manager` how that goes on.
  void StartRewardAnimation(Ref<UITrackMenuTaskManager> manager);

 private:
  void ShowRival(const SingleplayerOpponent& opponent);
  void ShowDifficulty(int numTask);
  void MedalShown();
  void ReceiveAnimationEnd();

  Ref<Text> skierName, taskTime;
  Ref<Image> nationalityImage;

  // Of a plain row.
  Ref<Object> medal;
  Ref<Image> medalImage;
  Sprite completedTaskBG, inactiveTaskBG;
  Ref<Animator> animator;
  Ref<UITrackMenuTaskManager> parent;

  // Of the active row.
  Ref<Image> nationalSkierHead, nationalSkierBody, difficultyBackground;
  Ref<Text> difficultyText;
  std::vector<Sprite> difficultyImages;
  Ref<TaskRewardSetter> rewards;
};

/// The task list of the selected track.
class UITrackMenuTaskManager : public Component {
  COMPONENT(UITrackMenuTaskManager, Component)

 public:
  /// With `taskFinish` the last beaten task is celebrated, which raises the two events in their order.
  void SetTasks(int trackId, bool taskFinish);

  Event<> medalRecieved;
  Event<> receiveAnimationEnd;

 private:
  /// Gives the row of the last beaten task, if there is one.
  Ref<UITrackMenuTask> BuildRows(int trackId);

  Ref<Object> tasksContainer;
  Template task, activeTask;
};

}  // namespace game
