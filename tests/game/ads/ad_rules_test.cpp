/*
 * Checks plain rules about prices and waiting times with fixed tables: coins turned into gems, the
 * delay between interstitials, and the offer to shorten a wait. Most cases sit on or next to a
 * limit, where a wrong comparison would show.
 */
#include <gtest/gtest.h>

#include "game/ads/interstitial_pacing.h"
#include "game/ads/speed_up_offer.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/shop/transaction.h"

namespace game {
namespace {

TEST(Transaction, GemsReplaceTheShortfallAtTheRateOfItsSize) {
  Profile::Money = 100;
  DataHolder::definitionCoinsForGems = {{0, 100}, {1000, 80}, {5000, 60}};
  // The row with the largest start not above the shortfall sets the rate: 2500 / 80 = 31.25 gives
  // 31, while 999 still falls under 100 and gives 9. The result is cut to a whole number but is at
  // least 1, even when nothing is short.
  for (const auto& [shortfall, gems] :
       {std::pair{2500, 31}, {1000, 12}, {999, 9}, {6000, 100}, {50, 1}, {-50, 1}})
    EXPECT_EQ(Transaction::GemsForCoins(100 + shortfall), gems) << shortfall;

  DataHolder::definitionCoinsForGems.clear();
  // With no rows a gem stands for one coin: 170 - 100 = 70.
  EXPECT_EQ(Transaction::GemsForCoins(170), 70);
}

TEST(InterstitialPacing, AMilestoneWithoutARowTakesTheDelayOfTheLargest) {
  using Table = std::vector<DefinitionInterstitialAds>;
  EXPECT_EQ(AdMob::InterstitialDelay(Table{{1, 60}, {2, 300}, {3, 600}}, 2), 300);
  EXPECT_EQ(AdMob::InterstitialDelay(Table{{1, 60}, {2, 300}, {3, 600}}, 5), 600);
  // Milestone 2 has no row, so the largest one, 3, is used. It is there twice and the first row
  // counts; the table need not be sorted.
  EXPECT_EQ(AdMob::InterstitialDelay(Table{{3, 600}, {3, 900}, {1, 60}}, 2), 600);
  EXPECT_EQ(AdMob::InterstitialDelay(Table{}, 1), 0);
}

TEST(SpeedUpOffer, FollowsThePlayersVariant) {
  using enum SpeedUpOffer::Kind;
  const struct {
    const char* variant;
    int secondsLeft;
    bool coolingDown;
    SpeedUpOffer offer;
  } cases[] = {
      {"A", 3601, true, {SpeedUp, 3600}},  {"A", 3600, false, {OpenNow}},
      {"B", 7201, false, {SpeedUp, 3600}}, {"B", 1, false, {SpeedUp, 0}},
      {"C", 1801, false, {SpeedUp, 1800}}, {"C", 1800, false, {OpenNow}},
      {"AC", 1800, true, {Cooldown}},      {"", 9000, false, {None}},
  };
  for (const auto& [variant, secondsLeft, coolingDown, offer] : cases)
    EXPECT_EQ(ChooseSpeedUpOffer(variant, secondsLeft, 1800, coolingDown), offer) << variant << secondsLeft;
}

TEST(SpeedUpOffer, IsLabelledInHoursOrWholeMinutes) {
  // 59 seconds are shown as a full minute, not as zero.
  for (const auto& [seconds, label] :
       {std::pair{7200, "-2h"}, {5400, "-1.5h"}, {1800, "-30min"}, {59, "-1min"}})
    EXPECT_EQ(FormatTimeSaved(seconds), label);
}

}  // namespace
}  // namespace game
