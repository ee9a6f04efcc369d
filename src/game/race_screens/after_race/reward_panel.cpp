/*
 * Shows the rewards of a task one at a time from a queue of functions. EnqueueRewardsPanel fills
 * the queue, and each click on continue clears the panel and runs the next function; a click on an
 * empty queue closes it. A chest comes last, because opening it leaves the race and would drop
 * whatever was still queued.
 */
#include "game/race_screens/after_race/reward_panel.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/cards/card.h"
#include "game/collection/chests/instant_chest.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/race_screens/after_race/leave_race.h"
#include "game/race_screens/after_race/medal_reward_setter.h"
#include "game/race_screens/after_race/resort_unlocks.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

// A failed load gives null instead of an exception, so the medal is still shown, just without the
// resort's pictures.
Task<std::shared_ptr<AssetBundle>> LoadResortPictures() try {
  co_return co_await AssetBundleManager::GetBundle(Resort::allResortsAssetBundleName);
} catch (const std::exception& failure) {
  Log::Error("Resort images was not loaded. {}", failure.what());
  co_return nullptr;
}

}  // namespace

DESCRIBE(RewardPanel) {
  FIELDS(card, cardHolder, chestImage, youGotSomethingText, medalReward, continueButton);
  HANDLERS(OnContinueClick);
}

void RewardPanel::EnqueueRewardsPanel(int trackId, int task, const std::string& chestHash) {
  // Used when the chest was given but no reward row names its tier.
  int chestTier = 1;
  const std::vector<DefinitionReward>* rows = DataHolder::definitionRewardsMap.Find(trackId);
  for (const DefinitionReward& row : rows ? *rows : std::vector<DefinitionReward>{}) {
    // Rows of other tasks become none and match nothing below.
    const RewardType type = row.numTask == task ? row.rewardType() : RewardType::none;
    // The row is captured by copy, since the function runs on a later click, when the loop's rows
    // are gone.
    if (type == RewardType::money) panelsToShow.emplace_back([this, row] { ShowCoinCard(row.amount); });
    if (type == RewardType::gems) panelsToShow.emplace_back([this, row] { ShowGemCard(row.amount); });
    if (type == RewardType::medals) panelsToShow.emplace_back([this] { ShowMedal(); });
    if (type == RewardType::chests) chestTier = row.id_item;
  }
  // The hash decides whether there is a chest to open; a chest row without one adds no panel.
  if (chestHash.empty()) return;
  panelsToShow.emplace_back([this, chestTier] { ShowChest(chestTier); });
  panelsToShow.emplace_back([this, chestTier, chestHash] { OpenChest(chestTier, chestHash); });
}

void RewardPanel::OnContinueClick() {
  if (panelsToShow.empty()) return SetActive(false);
  HideAllPanels();
  // Taken out of the queue before it runs, so the function stays alive during its call and the
  // queue already stands at the next reward.
  const auto showPanel = std::move(panelsToShow.front());
  panelsToShow.pop_front();
  showPanel();
}

void RewardPanel::HideAllPanels() {
  cardHolder->SetActive(false);
  chestImage->SetActive(false);
  medalReward->SetActive(false);
  youGotSomethingText->SetActive(false);
  // ShowHeadline brings the button back. The medal uses its own button instead, and while a chest
  // loads the button stays hidden, so no further click comes in between.
  continueButton->SetActive(false);
}

void RewardPanel::ShowCoinCard(int amount) {
  ShowHeadline(Translate("TasksReward1"));
  cardHolder->SetActive(true);
  card->SetCoins(amount);
}

void RewardPanel::ShowGemCard(int amount) {
  ShowHeadline(Translate("TasksReward2"));
  cardHolder->SetActive(true);
  card->SetGems(amount);
}

void RewardPanel::ShowChest(int tier) {
  ShowHeadline(Translate("CHUText"));
  // An unknown tier leaves the picture as it was.
  if (const ChestInfo* look = GameDataHolder::GetChestInfo(tier)) chestImage->sprite = look->sprite;
  chestImage->SetActive(true);
}

Task<> RewardPanel::ShowMedal() {
  const TrackMode mode = GameManager::Instance()->trackMode;
  const DefinitionResortUnlock* goal = ResortCountedTowards(Profile::MedalsCount(mode), mode);
  // Null means that no resort is left to count towards.
  if (goal) {
    const Resort& resort = *GameDataHolder::GetResort(goal->id_resort);
    const std::shared_ptr<AssetBundle> pictures = co_await LoadResortPictures();
    if (!IsAlive()) co_return;
    const auto picture = [&](const std::string& name) {
      return pictures ? pictures->LoadSprite(name) : Sprite();
    };
    medalReward->SetMedalReward(picture(resort.lockedResortImage), picture(resort.unlockedResortImage),
                                picture(resort.resortFlagImage), *goal);
  } else {
    medalReward->SetMedalRewardWithoutUnlock();
  }
  // Comes after the load and the setup, so the medal does not appear with missing or old pictures.
  medalReward->SetActive(true);
}

// The hash is taken by value, because the queued function that passes it is destroyed when
// OnContinueClick returns, while this task may still be waiting.
Task<> RewardPanel::OpenChest(int tier, std::string hash) {
  // Shared, because the chest screen goes on using it after this panel is gone.
  const auto chest = std::make_shared<InstantChest>();
  co_await ShowLoading(chest->SetBasicInfo(tier, hash), Owner());
  if (!IsAlive()) co_return;
  // Set before the panel goes inactive, so that this way of closing can be told from an empty
  // queue.
  leavingForChest = true;
  SetActive(false);
  const ScreenParams param{{"chest", std::shared_ptr<IChest>(chest)}, {"track", true}};
  LeaveRace({ScreenName::Chest, param, /*IgnoreHistory=*/true}, AnalyticsData::SkierStatus::FINISH_CHEST);
}

void RewardPanel::ShowHeadline(const std::string& text) {
  youGotSomethingText->text = text;
  youGotSomethingText->SetActive(true);
  continueButton->SetActive(true);
}

}  // namespace game
