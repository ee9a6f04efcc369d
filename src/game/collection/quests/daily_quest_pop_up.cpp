/*
 * Shows the daily quests and lets the player claim, replace or reload them. The list itself lives
 * in DailyQuestNotification; this popup draws from that shared copy and draws again after each
 * reading. Claiming and replacing both go to the server and then reload, rather than change the
 * rows here. They share one flow guard, so neither can start while the other runs.
 */
#include "game/collection/quests/daily_quest_pop_up.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/collection/chests/instant_chest.h"
#include "game/collection/quests/daily_quest.h"
#include "game/collection/quests/daily_quest_notification.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

constexpr int REWARD_TIER = 2;
constexpr auto QUESTS_A_DAY = "3";

}  // namespace

DESCRIBE(DailyQuestPopUp) {
  FIELDS(questPanel, comeBackText, notLoadedText, loading, completedQuestPrefab, newQuestPrefab);
  HANDLERS(ToggleInfo, AskAgain);
}

void DailyQuestPopUp::OnEnable() {
  // Drawing comes first because it also sets the loading sign, which ReloadQuests looks at to
  // choose how it waits.
  RefreshQuests();
  // Quests that could not be loaded are asked for again from the word that says so.
  if (DailyQuestNotification::IsRefreshing() ||
      (!DailyQuestNotification::dailyQuestData && !DailyQuestNotification::notLoaded))
    ReloadQuests();
}

// Until the first list has come there is nothing to tell, least of all that every quest is done; and a list
// that the server refused to give is no list either.
void DailyQuestPopUp::RefreshQuests() {
  const bool notLoaded = DailyQuestNotification::notLoaded;
  // A refused reading leaves the former list in place, so it has to be masked here.
  const std::optional<DailyQuestData> data =
      notLoaded ? std::nullopt : DailyQuestNotification::dailyQuestData;
  questPanel->DestroyChildren();
  loading->SetActive(!data && !notLoaded);
  notLoadedText->SetActive(notLoaded);
  // Exactly one of four things shows: the loading sign, the word of failure, the rows, or the word
  // to come back when there is a list without quests.
  questPanel->SetActive(data && data->quests);
  comeBackText->SetActive(data && !data->quests);
  if (!data || !data->quests) return;
  // Once the data says that a quest was replaced, no row offers it again.
  for (const QuestInfo& quest : *data->quests) AddRow(quest, /*mayReplace=*/data->is_replaced != true);
}

Task<> DailyQuestPopUp::ReloadQuests() {
  Task<> reading = DailyQuestNotification::RefreshDailyQuestDataAsync();
  // The spinner is used only where the loading sign already shows. Otherwise the present rows stay
  // visible until the new list is in.
  co_await (loading->IsActive() ? ShowLoading(std::move(reading), loading) : std::move(reading));
  if (IsAlive()) RefreshQuests();
}

void DailyQuestPopUp::AskAgain() {
  notLoadedText->SetActive(false);
  // Must be switched on before the reload, which would otherwise wait without a spinner.
  loading->SetActive(true);
  ReloadQuests();
}

void DailyQuestPopUp::AddRow(const QuestInfo& quest, bool mayReplace) {
  const auto row =
      Instantiate<DailyQuest>(quest.IsDone() ? completedQuestPrefab : newQuestPrefab, questPanel);
  row->SetQuest(quest, mayReplace);
  // The id is copied, since `quest` belongs to a local list that is gone by the time of a click.
  row->claimButton->onClick.Add([this, id = quest.id] { ClaimQuestReward(id); });
  row->cancelButton->onClick.Add([this, id = quest.id] { DialogRefreshDailyQuest(id); });
}

Task<> DailyQuestPopUp::DialogRefreshDailyQuest(int questId) try {
  const auto turn = flow.TryBegin();
  if (!turn) co_return;
  const bool confirmed = co_await ModalWindow::ShowYesNo({.bodyText = Translate("DailyTaskCancelQuest"),
                                                          .firstButtonText = Translate("OK"),
                                                          .secondButtonText = Translate("PremiumCancel")});
  // Declining, or a refusal by the server, leaves the list as it is.
  if (confirmed && co_await ServerApi::DailyQuestCancelAsync(questId)) co_await ReloadQuests();
} catch (const RequestCanceledException&) {
  LogCanceled("DailyQuestPopUp.CancelQuest");
}

Task<> DailyQuestPopUp::ClaimQuestReward(int questId) try {
  const auto turn = flow.TryBegin();
  if (!turn) co_return;
  const DailyQuestResultData claim = co_await ServerApi::DailyQuestAccomplishmentAsync(questId);
  if (claim.result == true) {
    const auto chest = std::make_shared<InstantChest>();
    // The chest gets its tier and the claim's hash before the screen shows it.
    co_await chest->SetBasicInfo(REWARD_TIER, claim.hash);
    if (!IsAlive()) co_return;
    ShowChestScreen(chest);
  }
  // A refused claim reloads as well, so that the rows match what the server knows.
  co_await ReloadQuests();
} catch (const RequestCanceledException&) {
  LogCanceled("ClaimQuestReward");
}

void DailyQuestPopUp::ToggleInfo() {
  ModalWindow::Show({.bodyText = Translate("DailyTaskNewTask", {{"{2to4}", QUESTS_A_DAY}}),
                     .firstButtonText = Translate("OK")});
}

}  // namespace game
