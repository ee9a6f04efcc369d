/*
 * Builds the task list of a track, one row per opponent, and plays the medal animation on the last
 * beaten one. The manager picks the plain or the active template for each row, and the row fills
 * itself from the opponent. During the animation the row's handlers raise the manager's two
 * events, which the track screen listens to.
 */
#include "game/menu/tracks/ui_track_menu_task.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/home/resort_rules.h"
#include "game/menu/tracks/task_reward_setter.h"
#include "game/race/game_timer.h"
#include "game/ui/text/nationalities.h"

namespace game {
namespace {

constexpr std::array DIFFICULTY_NAMES{"EASY", "MEDIUM", "HARD"};

}  // namespace

DESCRIBE(UITrackMenuTask) {
  FIELDS(skierName, taskTime, nationalityImage, completedTaskBG, inactiveTaskBG, difficultyImages);
  // Plain and active rows share this class but use different templates, so each leaves some of
  // these unset. SetTask must therefore run on a plain row and SetActiveTask on an active one.
  OPTIONAL_FIELDS(medal, medalImage, animator, nationalSkierHead, nationalSkierBody, difficultyBackground,
                  difficultyText, rewards);
  HANDLERS(MedalShown, ReceiveAnimationEnd);
}

void UITrackMenuTask::SetTask(const SingleplayerOpponent& opponent) {
  ShowRival(opponent);
  const bool beaten = opponent.isBeaten();
  medal->SetActive(beaten);
  medalImage->sprite = MediumMedal();
  taskTime->SetActive(!beaten);
  Get<Image>()->sprite = beaten ? completedTaskBG : inactiveTaskBG;
}

void UITrackMenuTask::SetActiveTask(const SingleplayerOpponent& opponent) {
  ShowRival(opponent);
  ShowDifficulty(opponent.num_task);
  nationalSkierHead->sprite = GameDataHolder::GetSkierHead(opponent.id_head);
  nationalSkierBody->sprite = GameDataHolder::GetNationalBody(opponent.country).card;
  rewards->UpdateRewards(opponent.id_track, opponent.num_task);
}

void UITrackMenuTask::ShowRival(const SingleplayerOpponent& opponent) {
  skierName->text = RichText::Literal(opponent.name);
  taskTime->text = GameTimer::ConvertDBTime(opponent.finalTime);
  nationalityImage->sprite = Nationalities::GetByCode(opponent.country).nationalityFlag;
}

void UITrackMenuTask::ShowDifficulty(int numTask) {
  // Tasks count from 1: task 1 gives index 0 and "EASY", task 3 gives "HARD". Task 0 or 4 has no
  // name and hides the badge.
  const int index = numTask - 1;
  const bool hasName = index >= 0 && index < std::ssize(DIFFICULTY_NAMES);
  difficultyBackground->SetActive(hasName);
  if (!hasName) return;
  difficultyBackground->sprite = difficultyImages.at(index);
  difficultyText->text = DIFFICULTY_NAMES[index];
}

void UITrackMenuTask::StartRewardAnimation(Ref<UITrackMenuTaskManager> manager) {
  // Set before the animation plays, because its handlers reach the manager through parent.
  parent = manager;
  animator->Play("MedalReceived");
}

void UITrackMenuTask::MedalShown() {
  parent->medalRecieved.Raise();
}

void UITrackMenuTask::ReceiveAnimationEnd() {
  parent->receiveAnimationEnd.Raise();
}

DESCRIBE(UITrackMenuTaskManager) {
  FIELDS(tasksContainer, task, activeTask);
}

void UITrackMenuTaskManager::SetTasks(int trackId, bool taskFinish) {
  const Ref<UITrackMenuTask> lastBeaten = BuildRows(trackId);
  if (!taskFinish) return;
  if (lastBeaten) {
    lastBeaten->StartRewardAnimation(this);
  } else {
    // The screen holds the player back until the celebration has ended.
    medalRecieved.Raise();
    // Second, as in the animated case: the medal count is updated before the screen releases the
    // player.
    receiveAnimationEnd.Raise();
  }
}

Ref<UITrackMenuTask> UITrackMenuTaskManager::BuildRows(int trackId) {
  // Runs before the lookup, so a track without opponents ends up with an empty list and not the
  // previous track's rows.
  tasksContainer->DestroyChildren();
  const std::vector<SingleplayerOpponent>* opponents = DataHolder::definitionOpponentsMap.Find(trackId);
  if (!opponents) return nullptr;
  Ref<UITrackMenuTask> lastBeaten;
  bool hasActiveRow = false;
  for (const SingleplayerOpponent& opponent : *opponents) {
    // The first unbeaten opponent becomes the active row and sets the flag; later unbeaten ones
    // get plain rows. With beaten, open, open the rows are plain, active, plain, and the first is
    // returned.
    if (!opponent.isBeaten() && !std::exchange(hasActiveRow, true)) {
      Instantiate<UITrackMenuTask>(activeTask, tasksContainer)->SetActiveTask(opponent);
      continue;
    }
    const Ref<UITrackMenuTask> row = Instantiate<UITrackMenuTask>(task, tasksContainer);
    row->SetTask(opponent);
    if (opponent.isBeaten()) lastBeaten = row;
  }
  return lastBeaten;
}

}  // namespace game
