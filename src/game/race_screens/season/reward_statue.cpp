/*
 * Keeps the shared season rewards up to date and shows the cup for the selected resort. The
 * refresh is static, so its age and its running request are common to all callers, whichever
 * screen asks. The statue is redrawn both when a refresh ends and when the resort changes, so the
 * two may come in either order.
 */
#include "game/race_screens/season/reward_statue.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/registries/registry_records.h"
#include "game/race_screens/ranking/standings.h"
#include "game/race_screens/season/league_rewards.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

constexpr std::chrono::minutes REWARDS_STAY_FRESH{10};

}  // namespace

DESCRIBE(RewardStatue) {
  FIELDS(statueObj, cupName, divisionText, cupImage, cups);
}

Task<> RewardStatue::UpdateRewardData(bool forceUpdate) {
  // A forced refresh asks at once; any other shares the one that is under way, so that screens opened
  // together send one request.
  if (!forceUpdate && !rewardRefresh.IsDone()) return rewardRefresh;
  // Exactly ten minutes still counts as fresh. Before the first answer there is no time to
  // compare, so a request is sent.
  if (!forceUpdate && lastRewardCheck && WallClock::Now() - *lastRewardCheck <= REWARDS_STAY_FRESH) return {};
  rewardRefresh = RefreshRewardData();
  return rewardRefresh;
}

Task<> RewardStatue::RefreshRewardData() try {
  // Age counts from the asking: a request sent at 12:00 and answered at 12:01 is fresh until
  // 12:10. Both assignments follow the answer, so a cancelled request leaves the old rewards and
  // time in place.
  const WallClock::TimePoint now = WallClock::Now();
  DataHolder::resortMpRewards = co_await ServerApi::GetMPInfoRewardAsync();
  lastRewardCheck = now;
} catch (const RequestCanceledException&) {
  LogCanceled("RewardStatue.UpdateRewardData");
}

Task<> RewardStatue::GetMPRewards() {
  co_await UpdateRewardData(/*forceUpdate=*/false);
  if (IsAlive()) SetStatue();
}

void RewardStatue::ChangeResort(const Resort& resort) {
  // Only the address is kept, so the resort must outlive its use here.
  lastResort = &resort;
  SetStatue();
}

void RewardStatue::SetStatue() {
  if (!lastResort) return;
  const std::span<const MPRewardInfo> rewards = DataHolder::GetMpRewards(lastResort->resortId);
  statueObj->SetActive(!rewards.empty());
  if (rewards.empty()) return;
  // With several rewards, the first in the server's order decides the cup.
  const int division = rewards.front().rarity;
  ShowTranslated(*cupName, [resortId = lastResort->resortId] { return CupName(resortId); });
  SetDivisionText(*divisionText, division);
  // Divisions count from 1, so division 1 takes cups[0]. One outside the list leaves the image as
  // it was.
  if (division >= 1 && division <= std::ssize(cups)) cupImage->sprite = cups[division - 1];
}

}  // namespace game
