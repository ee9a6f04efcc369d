/*
 * Plays what follows a race, from sending the result to giving the player the buttons. PlayOutcome
 * sends the result without waiting for the screen's opening animation, then takes one of three
 * ways: rewards for a result that was answered, a fresh look at the server's state for an
 * unconfirmed one, or a notice that it was not saved. The chest ids stored before the send let
 * FlyNewChest recognise a new chest later. The screen can go away during a wait, so several steps
 * check IsAlive before they touch it again.
 */
#include "engine/animation/animator.h"
#include "engine/io/device.h"
#include "game/ads/interstitial_pacing.h"
#include "game/ads/processors/interstitial_ad_processor.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/core/data_holder.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/profile/account_api.h"
#include "game/core/profile/profile.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/core/registries/track_holder.h"
#include "game/events/race/slot_machine.h"
#include "game/menu/bars/ui_top_panel.h"
#include "game/race_screens/after_race/activity_progress_bar.h"
#include "game/race_screens/after_race/after_play_ui.h"
#include "game/race_screens/after_race/rank_up_panel.h"
#include "game/race_screens/after_race/resort_unlocks.h"
#include "game/race_screens/after_race/reward_panel.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/ui_shop_screen.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

constexpr float PAUSE_BEFORE_REWARDS = 0.1f;
constexpr int MEDALS_BEFORE_RATING_PROMPT = 10;

/// Asks once in the life of an installation. True when it did.
Task<bool> AskForRatingIfDue() {
  if (Profile::Medals < MEDALS_BEFORE_RATING_PROMPT || !DataHolder::ShowReviewWindow()) co_return false;
  // Cleared before the dialog opens, so that whatever the player does with the dialog, the
  // question counts as asked.
  DataHolder::SetShowReviewWindow(false);
  if (co_await ModalWindow::ShowReviewDialog()) Device::OpenUrl(Config().pages.store);
  co_return true;
}

/// Whether the server counts a task of the current track as beaten that the game does not yet.
Task<bool> ServerCountsNewlyBeaten(int task) {
  const int trackId = GameManager::Instance()->Track->trackId;
  // A task that the game already knows as beaten needs no request.
  if (ResortCompletedTask::IsTaskCompleted(trackId, task)) co_return false;
  const auto beaten = co_await ServerApi::GetCompletedTasksAsync();
  // No answer counts as not newly beaten.
  if (!beaten) co_return false;
  co_return std::ranges::any_of(*beaten, [&](const ResortCompletedTask& done) {
    return done.id_track == trackId && done.num_task == task;
  });
}

Task<> ShowInterstitialIfDue() {
  if (!AdMob::showInterstitial()) co_return;
  const auto interstitial =
      std::make_shared<InterstitialAdProcessor>(AdMob::VideoType::InterstitialAfterplay);
  interstitial->RequestAd();
  // The predicate's copy of the shared pointer keeps the processor alive while it is polled.
  co_await WaitUntil([interstitial] { return interstitial->IsFinished(); });
}

}  // namespace

// Whatever goes wrong, short of a restart, the player gets the buttons.
Task<> AfterPlayUI::PlayOutcome() {
  // Names the running step for the log entry of a canceled request, so it has to change along with
  // the steps.
  const char* flow = "SendResultAndUpdateData";
  try {
    const std::optional<ResultData> result = co_await SendResultAndUpdateData();
    co_await WaitUntil([this] { return screenShowAnimFinished; });
    if (!isPlayerBetter) ShowHelpAfterLoss(result);

    flow = "OnActivityProgressFinished";
    if (result) {
      co_await PlayRewards(*result);
    } else if (DataHolder::currentUserPlayer->resultKey.Unconfirmed()) {
      co_await ShowUnconfirmedResult();
    } else {
      co_await ModalWindow::Show(
          {Translate("ResultNotSaved"), Translate("ResultNotSavedTitle"), Translate("AfterRaceContinue")});
    }
  } catch (const RequestCanceledException&) {
    LogCanceled(flow);
    co_return;
  } catch (const std::exception&) {
    // A restart takes the screen away from under whichever step is running.
    if (IsAlive()) Log::Exception(std::current_exception());
  }
  // No buttons when the player is already leaving for the chest screen.
  if (IsAlive() && !rewardPanel->IsLeavingForChest()) anim->SetTrigger("ShowControl");
}

Task<std::optional<ResultData>> AfterPlayUI::SendResultAndUpdateData() {
  // Taken before the result goes out, since the answer may put a new chest into a slot. Empty
  // slots add the id 0.
  for (const auto& slot : Profile::EquippedChests) cachedChestsId.insert(slot->id);
  const EventEntry event =
      GameManager::Instance()->gameMode == GameMode::Event ? slotMachine->Entry() : EventEntry();
  const std::optional<ResultData> result =
      co_await ServerApi::SendLevelResultAsync(*DataHolder::currentUserPlayer, event);
  counted = result.has_value();
  if (const std::optional<int> task = BeatenTask()) co_await RecordBeatenTask(*task);
  co_return result;
}

Task<> AfterPlayUI::RecordBeatenTask(int task) {
  // The medals have to be loaded before ResortUnlockedBy judges their count below.
  co_await Profile::LoadUserMedals();
  const GameManager& manager = *GameManager::Instance();
  ResortCompletedTask::UpdateCompletedTasks(manager.Track->trackId, task);
  unlockResortId = ResortUnlockedBy(Profile::MedalsCount(manager.trackMode), manager.trackMode);
  // Without a newly unlocked resort, neither the shop's refresh nor the full profile load is asked
  // for.
  if (!unlockResortId) co_return;
  UIShopScreen::forceRefresh = true;
  co_await Profile::LoadOnlineProfileDataAsync();
}

// Whatever the server did with the result is in what it gives now: a task that it counts as beaten is
// recorded as the answer would have had it, and the balances, the activity points and the chest slots are
// read as after an answer.
Task<> AfterPlayUI::ShowUnconfirmedResult() {
  // The server is asked only when a task was at stake.
  if (const std::optional<int> task = TaskAtStake(); task && co_await ServerCountsNewlyBeaten(*task)) {
    counted = true;
    co_await RecordBeatenTask(*task);
  }
  co_await Profile::LoadOnlineProfileDataAsync();
  if (!IsAlive()) co_return;
  activityBarTaskScreen->ShowProfilePoints();
  co_await FlyNewChest();
  if (!IsAlive()) co_return;
  topPanel->SetPanelData();
  co_await ModalWindow::Show(
      {Translate("ResultUnconfirmed"), Translate("ResultUnconfirmedTitle"), Translate("AfterRaceContinue")});
}

Task<> AfterPlayUI::PlayRewards(ResultData result) {
  constexpr int NONE = ActivityProgressBar::NONE;
  // A missing number becomes NONE rather than 0, because 0 points mean an earned chest.
  const bool earnedChest = co_await activityBarTaskScreen->StartActivityBarFilling(
      result.activity_chest_points.value_or(NONE), result.activity_chest_milestone.value_or(NONE),
      result.experience);
  // Brings in the level that is compared below with the stored one.
  co_await Profile::LoadOnlineProfileDataAsync();
  if (earnedChest) co_await FlyNewChest();

  if (IsAlive() && Profile::Level != currentProfileLevel) {
    UIShopScreen::forceRefresh = true;
    co_await RankUpPanel::Show(Profile::Level);
  }

  bool askedForRating = false;
  if (const std::optional<int> task = BeatenTask()) {
    co_await ShowTaskRewards(*task, result.hash);
    // The chest screen has an interstitial of its own, and the prompt can wait for another race.
    if (rewardPanel->IsLeavingForChest()) co_return;
    askedForRating = co_await AskForRatingIfDue();
  }
  topPanel->SetPanelData();
  // A race that brought up the rating prompt does not show an interstitial as well.
  if (!askedForRating) co_await ShowInterstitialIfDue();
}

Task<> AfterPlayUI::FlyNewChest() {
  co_await Profile::LoadChests();
  std::vector<int> ids;
  for (const auto& slot : Profile::EquippedChests) ids.push_back(slot->id);
  Log::Info("Equipped chests: {}", fmt::join(ids, ", "));
  Log::Info("Cached chests{}", fmt::join(cachedChestsId, ", "));

  for (const auto& slot : Profile::EquippedChests) {
    // With 0, 5 and 8 cached and 5, 8 and 12 equipped now, chest 12 flies. The loop stops at the
    // first new one.
    if (slot->id == 0 || cachedChestsId.contains(slot->id)) continue;
    co_await activityBarTaskScreen->StartActivityChestAnimation(slot->tier);
    break;
  }
}

// The hash is taken by value so that the coroutine owns it across its waits.
Task<> AfterPlayUI::ShowTaskRewards(int task, std::string chestHash) {
  co_await WaitForSeconds(PAUSE_BEFORE_REWARDS);
  rewardPanel->EnqueueRewardsPanel(GameManager::Instance()->Track->trackId, task, chestHash);
  rewardPanel->SetActive(true);
  rewardPanel->OnContinueClick();
  // The panel's object going inactive is the sign that the rewards are over; PlayRewards asks
  // right afterwards whether the player is leaving for a chest.
  co_await WaitWhile([this] { return rewardPanel->Owner().IsActive(); });
}

}  // namespace game
