#include "game/collection/quests/daily_quest_notification.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/loading/loading_task_extensions.h"

namespace game {

DESCRIBE(DailyQuestNotification) {
  FIELDS(icon, availableSprite, unavailableSprite);
}

Task<> DailyQuestNotification::RefreshDailyQuestDataAsync() {
  if (!IsRefreshing()) dailyQuestDataTask = RefreshDailyQuestDataTask();
  return dailyQuestDataTask;
}

Task<> DailyQuestNotification::RefreshDailyQuestDataTask() try {
  dailyQuestData = co_await ServerApi::GenerateDailyQuestAsync();
} catch (const RequestCanceledException&) {
  LogCanceled("DailyQuestNotification.RefreshDailyQuestDataTask");
}

Task<> DailyQuestNotification::ShowAvailability() {
  co_await RefreshDailyQuestDataAsync();
  if (IsAlive())
    icon->sprite = dailyQuestData && dailyQuestData->quests ? availableSprite : unavailableSprite;
}

DESCRIBE(DQCountdownInit) {
  FIELDS(countdownController, loading);
}

Task<> DQCountdownInit::Refresh() try {
  ShowCountdown();
  Task<std::int64_t> answer = ServerApi::DailyQuestCountdownAsync();
  // A time already shown goes on counting meanwhile.
  time = co_await (time > 0 ? std::move(answer) : ShowLoading(std::move(answer), loading));
  if (IsAlive()) ShowCountdown();
} catch (const RequestCanceledException&) {
  LogCanceled("DQCountdownInit.OnEnable");
}

void DQCountdownInit::ShowCountdown() {
  countdownController->SetActive(time > 0);
  countdownController->CountdownTillUnixTimestamp(time, TimeFormat::DecimalFormat_Chest,
                                                  /*activeSpinner=*/true);
}

}  // namespace game
