#pragma once

#include "engine/render/sprite.h"
#include "game/collection/quests/quest_api.h"
#include "game/prelude.h"

namespace game {

class UITextMeshCountdown;

/// The picture that tells whether there are quests. It also keeps the game's one copy of them.
class DailyQuestNotification : public Component {
  COMPONENT(DailyQuestNotification, Component)

 public:
  /// Nothing until the first list of the process has come.
  static inline std::optional<DailyQuestData> dailyQuestData;
  /// The server refused the latest reading for good, which then tells nothing of the quests.
  static inline bool notLoaded = false;

  /// Reads the quests again, or joins the reading that is under way.
  static Task<> RefreshDailyQuestDataAsync();
  static bool IsRefreshing() { return !dailyQuestDataTask.IsDone(); }

  void OnEnable() override { ShowAvailability(); }

 private:
  static Task<> RefreshDailyQuestDataTask();
  Task<> ShowAvailability();

  static inline Task<> dailyQuestDataTask;

  Ref<Image> icon;
  Sprite availableSprite, unavailableSprite;
};

/// Counts down to the next day's quests.
class DQCountdownInit : public Component {
  COMPONENT(DQCountdownInit, Component)

 public:
  void OnEnable() override { Refresh(); }

 private:
  Task<> Refresh();
  void ShowCountdown();

  Ref<UITextMeshCountdown> countdownController;
  /// Where a spinner says that the time is coming, while it is asked for the first time.
  Ref<Object> loading;
  /// As last read, in Unix seconds; 0 while unknown.
  std::int64_t time = 0;
};

}  // namespace game
