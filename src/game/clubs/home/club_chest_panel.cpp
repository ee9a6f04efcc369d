/*
 * Shows the club chest's rank, points and remaining time, and collects the chest when it is ready.
 * Each status read lands in clubchestData, from which the progress, the readiness and the dialog
 * are drawn. Collecting keeps the server's answer in a chest object, clears the stored status and
 * the cache, then either hands the chest to the chest screen or reads the status anew.
 */
#include "game/clubs/home/club_chest_panel.h"

#include "engine/scene/describe.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/clubs/club_api.h"
#include "game/clubs/club_data.h"
#include "game/clubs/home/club_dialog.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/collection/chests/chest_reward.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/connection_panel.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

constexpr int CLUB_CHEST_TIER = 3;

class ClubChest final : public IChest {
 public:
  // tier is inherited, so it can't stand in the initialiser list and is assigned in the body.
  ClubChest() { tier = CLUB_CHEST_TIER; }

  /// Collects the chest on the server, asked again after a refusal as a slot's chest is. True once the server
  /// has answered; with no contents when it had nothing left to give.
  Task<bool> FetchReward() {
    co_return co_await AskUntilAgreed([this](ServerApi::ActionKey key) { return Collect(std::move(key)); });
  }

  void OpenChest() override { Profile::LoadOnlineProfileDataAsync(); }

 private:
  // One attempt. No answer gives false, which counts as a refusal; an answer without contents
  // gives true, and the caller knows that case by the empty rewards.
  Task<bool> Collect(ServerApi::ActionKey key) {
    const std::optional<ChestRewards> answer = co_await ServerApi::GetClubChestRewardsAsync(std::move(key));
    rewards = answer.value_or(ChestRewards());
    co_return answer.has_value();
  }
};

}  // namespace

DESCRIBE(ClubChestPanel) {
  FIELDS(chestInfoPanel, notLoaded, currentLevelBg, collectReadyTxt, timeEndsTxt, chestCollectPanel,
         chestLevel, chestProgressCurrentLevel, chestProgressNextLevel, chestCurrentActivity, chestSlider,
         countdownCtrl, dialog);
  HANDLERS(OnClubChestClicked, CollectClubchestRewards, AskAgain);
}

Task<> ClubChestPanel::SetClubchestInfo(bool forceQuery) try {
  Task<std::optional<ClubchestStatusData>> status = ClubData::GetClubChestInfo(forceQuery);
  // Loading is shown only when no status is held (a time_end of 0) and the task is still running,
  // so a refresh over known figures doesn't blank the panel.
  if (clubchestData.time_end == 0 && !status.IsDone()) {
    chestInfoPanel->SetActive(false);
    status = ShowLoading(status, &Owner(), CLEAR);
  }
  const std::optional<ClubchestStatusData> read = co_await status;
  if (!IsAlive()) co_return;
  // A status that could not be loaded says nothing of the chest, least of all that it is empty.
  notLoaded->SetActive(!read);
  chestInfoPanel->SetActive(read.has_value());
  if (!read) co_return;
  clubchestData = *read;
  ShowProgress();
  SetClubchestReadiness(clubchestData.IsReady());
} catch (const RequestCanceledException&) {
  LogCanceled("ClubChestPanel.SetClubchestInfo");
}

// Clearing the held status lets the loading sign appear for the retry, since SetClubchestInfo
// shows it only while time_end is 0.
void ClubChestPanel::AskAgain() {
  notLoaded->SetActive(false);
  clubchestData = {};
  SetClubchestInfo(/*forceQuery=*/true);
}

void ClubChestPanel::ShowProgress() {
  const std::vector<DefinitionClubsChest>& ranks = DataHolder::definitionClubsChest;
  const int rank = std::max(clubchestData.rank, 0);
  const int points = clubchestData.actual_progress;
  chestLevel->text = fmt::format("{}/{}", rank, ranks.empty() ? 0 : ranks.back().rank);
  chestProgressCurrentLevel->text = std::to_string(rank);
  currentLevelBg->SetActive(rank > 0);
  // rank doubles as the index of the next row: rank 0 leads to ranks[0], and with 10 rows rank 10
  // is the top, shown with a full slider. An empty table also ends here, as 0 >= 0, so ranks[rank]
  // below stays in range.
  if (rank >= std::ssize(ranks)) {
    chestCurrentActivity->text = NumberFormatter::SeparateThousands(points) + TmpIcons::star;
    chestProgressNextLevel->text = std::to_string(rank);
    chestSlider->value = 1;
    return;
  }
  const DefinitionClubsChest& next = ranks[rank];
  chestProgressNextLevel->text = std::to_string(next.rank);
  chestCurrentActivity->text =
      fmt::format("{} / {}{}", NumberFormatter::SeparateThousands(points),
                  NumberFormatter::SeparateThousands(next.activity_points), TmpIcons::star);
  // 125 points of 500 fill a quarter of the slider.
  chestSlider->value = InverseLerp(0, static_cast<float>(next.activity_points), static_cast<float>(points));
}

void ClubChestPanel::SetClubchestReadiness(bool isReady) {
  collectReadyTxt->SetActive(isReady);
  chestCollectPanel->SetActive(isReady);
  timeEndsTxt->SetActive(!isReady);
  if (!isReady)
    countdownCtrl->CountdownForDuration(clubchestData.SecondsLeft(), ClubchestStatusData::COUNTDOWN_FORMAT);
}

void ClubChestPanel::OnClubChestClicked() {
  Instantiate<ClubDialog>(dialog)->InitializeClubchest(clubchestData);
}

Task<> ClubChestPanel::CollectClubchestRewards() try {
  const auto turn = collecting.TryBegin();
  const auto chest = std::make_shared<ClubChest>();
  // Without a turn no request is sent, as || stops at the first true operand.
  if (!turn || !co_await chest->FetchReward()) co_return;
  // This goes before the reset below, because the countdown it starts is taken from clubchestData.
  if (IsAlive()) SetClubchestReadiness(false);
  clubchestData = {};
  co_await ClubData::FlushCache(true, true, false);
  // Nothing was left: the chest has been collected elsewhere, as on another device.
  if (chest->rewards.empty()) {
    if (IsAlive()) co_await SetClubchestInfo();
  } else if (MainMenu()) {
    ShowChestScreen(chest);
  }
} catch (const RequestCanceledException&) {
  LogCanceled("ClubChestPanel.CollectClubchestRewards");
}

}  // namespace game
