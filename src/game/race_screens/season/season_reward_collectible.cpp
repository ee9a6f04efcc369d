/*
 * Shows one reward's chest and claims it. Collect asks the server, marks the card as collected,
 * and hands tier and hash to OpenGrantedChest, which loads the chest, refreshes the ranking, shows
 * the chest screen and finally has the table fetch its rewards again.
 */
#include "game/race_screens/season/season_reward_collectible.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/collection/chests/instant_chest.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/race_screens/season/multiplayer_slide_in_table.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

/// Old standings are no reason to keep a chest from the player.
Task<> TryToRefreshRanking(int resortId) try {
  co_await ResortInfo::FetchResortInfo(resortId);
} catch (const std::exception& failure) {
  Log::Warning("{}", failure.what());
}

Task<> OpenGrantedChest(int tier, std::string hash) {
  // Read before the first wait, so that the refresh concerns the resort from which the chest was
  // claimed, even if the player moves on.
  const int resortId = GameManager::Instance()->CurrentResortID;
  const auto chest = std::make_shared<InstantChest>();
  co_await chest->SetBasicInfo(tier, hash);
  co_await TryToRefreshRanking(resortId);
  if (!MultiplayerSlideInTable::instance) co_return;
  ShowChestScreen(chest);
  // The refresh is forced, because the stored rewards may be less than ten minutes old and would
  // still list this chest as uncollected. It also rebuilds the cards.
  co_await MultiplayerSlideInTable::instance->CheckMPRewards(/*forceUpdate=*/true);
}

}  // namespace

DESCRIBE(SeasonRewardCollectible) {
  FIELDS(chestTypeText, chestImage, collect, collected);
  HANDLERS(Collect);
}

void SeasonRewardCollectible::SetChest(const MPRewardInfo& reward) {
  rewardInfo = reward;
  SetRewardStatus(/*beforeChest=*/false);
  // The tier takes two steps: a reward with id_reward 7 finds the row whose id is 7, and that
  // row's own id_reward, say 3, is the tier. Without a row, the tier and the look stay as they
  // were.
  const auto row =
      std::ranges::find(DataHolder::definitionRankRewards, reward.id_reward, &DefinitionRankRewards::id);
  if (row == DataHolder::definitionRankRewards.end()) return;
  tier = row->id_reward;
  if (const ChestInfo* chest = GameDataHolder::GetChestInfo(tier)) {
    ShowTranslated(*chestTypeText, chest->textKey);
    chestImage->sprite = chest->sprite;
  }
}

void SeasonRewardCollectible::SetRewardStatus(bool beforeChest) {
  // Raises the local copy from 0 to 1, which swaps the two objects before the server's new list
  // arrives.
  if (beforeChest) ++rewardInfo.status;
  collect->SetActive(rewardInfo.status == 0);
  collected->SetActive(rewardInfo.status != 0);
}

Task<> SeasonRewardCollectible::Collect() try {
  // The turn is held until the chest has been opened, so a second tap in that time sends no second
  // claim.
  const auto turn = claim.TryBegin();
  if (!turn) co_return;
  const RewardData answer =
      co_await ServerApi::GetMPInfoRewardTakeAsync(rewardInfo.id_resort, rewardInfo.id_reward);
  // A refused claim leaves the card collectable.
  if (!answer.result) co_return;
  if (IsAlive()) SetRewardStatus(/*beforeChest=*/true);
  co_await OpenGrantedChest(tier, answer.hash);
} catch (const RequestCanceledException&) {
  LogCanceled("Collect");
}

}  // namespace game
