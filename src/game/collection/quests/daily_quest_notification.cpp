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
  std::optional<DailyQuestData> read = co_await ServerApi::GenerateDailyQuestAsync();
  notLoaded = !read;
  if (read) dailyQuestData = std::move(read);
} catch (const RequestCanceledException&) {
  LogCanceled("DailyQuestNotification.RefreshDailyQuestDataTask");
}

// Quests that the server refused for good are asked for again only from the list's word that they could not
// be loaded, so that the home does not bring the connection panel back each time it shows.
Task<> DailyQuestNotification::ShowAvailability() {
  if (notLoaded) co_return;
  co_await RefreshDailyQuestDataAsync();
  if (IsAlive() && !notLoaded)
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
