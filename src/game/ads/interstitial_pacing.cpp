/*
 * Works out when the next interstitial is due and remembers the last ad across sessions. A single
 * record, made on first use, holds a time and a milestone; the milestone picks a delay from the
 * table, which is added to the time. Each update stamps the current time and saves.
 */
#include "game/ads/interstitial_pacing.h"

#include <algorithm>
#include <ctime>

#include <fmt/chrono.h>

#include "game/ads/ad_api.h"
#include "game/core/data_holder.h"
#include "game/core/data_manipulator.h"
#include "game/core/profile/profile.h"
#include "game/prelude.h"
#include "game/server/request_canceled_exception.h"

namespace game::AdMob {
namespace {

constexpr int START_OVER = -1;

std::optional<InterstitialData> record;

std::tm LocalTime(double unixSeconds) {
  const auto seconds = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

/// The year and its day, which compare as dates do.
std::pair<int, int> LocalDate(double unixSeconds) {
  const std::tm local = LocalTime(unixSeconds);
  return {local.tm_year, local.tm_yday};
}

}  // namespace

void InterstitialData::UpdateTime(int milestoneChange) {
  lastAdTime = WallClock::Seconds();
  // From milestone 3, a change of 1 gives 4, 0 keeps 3 and -1 gives 1.
  adMilestone = milestoneChange < 0 ? 1 : adMilestone + milestoneChange;
  SaveData();
}

void InterstitialData::SaveData() const {
  DataManipulator::Save(*this, DataManipulator::Storage::INTERSTITIALDATA);
}

InterstitialData& lastInterstitialTime() {
  if (!record) SetLastInterstitialTime(std::nullopt);
  return *record;
}

void SetLastInterstitialTime(std::optional<InterstitialData> stored) {
  if (!stored) Log::Info("Interstitial Data not found.");
  record = stored.value_or(InterstitialData());
  // Dates are local and compared only when a record is installed. The last day of 2024, {124,
  // 365}, sorts before the first of 2025, {125, 0}; a record dated later than today is kept.
  if (!stored || LocalDate(stored->lastAdTime) < LocalDate(WallClock::Seconds()))
    record->UpdateTime(START_OVER);
}

int InterstitialDelay(std::span<const DefinitionInterstitialAds> table, int milestone) {
  auto row = std::ranges::find(table, milestone, &DefinitionInterstitialAds::milestone);
  // With milestones 1 to 3 in the table, milestone 7 takes the delay of 3. An empty table gives 0.
  if (row == table.end()) row = std::ranges::max_element(table, {}, &DefinitionInterstitialAds::milestone);
  return row == table.end() ? 0 : row->delay;
}

bool showInterstitial() {
  if (!Profile::InterstitialEnabled()) return false;
  const InterstitialData& last = lastInterstitialTime();
  const double next =
      last.lastAdTime + InterstitialDelay(DataHolder::definitionInterstitialDelay, last.adMilestone);
  Log::Info("<color=#0000FF>Next interstitial is at {:%H:%M}</color>", LocalTime(next));
  return WallClock::Seconds() > next;
}

Task<> CreateNoAdsOffer() try {
  // A refusal or a canceled request leaves the flag unset, so the next closed interstitial asks
  // again.
  if (co_await ServerApi::AddNoAdsOffer()) Profile::SetInterstitialOfferCreated(true);
} catch (const RequestCanceledException&) {
  LogCanceled("AdMob.CreateNoAdsOffer");
}

}  // namespace game::AdMob
