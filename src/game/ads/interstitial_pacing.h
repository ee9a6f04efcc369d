#pragma once

#include <optional>
#include <span>

#include "engine/async/task.h"
#include "game/core/definitions/economy_definitions.h"

/// When the player may be shown an interstitial. The device decides that; the server only sends the delays
/// and switches interstitials on or off.
namespace game::AdMob {

struct InterstitialData {
  /// Unix seconds of the last interstitial, ad reward or daily reset.
  double lastAdTime = 0;
  /// 1 until the day's first interstitial has closed, then 2, and so on.
  int adMilestone = 1;
  RECORD(lastAdTime, adMilestone)

  /// Restarts the delay, and saves. A negative change goes back to the first milestone.
  void UpdateTime(int milestoneChange);
  void SaveData() const;
};

/// The installed record; a fresh one when none has been installed.
InterstitialData& lastInterstitialTime();
/// Installs the stored record. One from an earlier day starts over.
void SetLastInterstitialTime(std::optional<InterstitialData> stored);

/// Seconds that must pass at a milestone. One that the table lacks takes the delay of its largest.
int InterstitialDelay(std::span<const DefinitionInterstitialAds> table, int milestone);

/// Whether an interstitial is due.
bool showInterstitial();

/// Asks the server to offer the product that ends interstitials.
engine::Task<> CreateNoAdsOffer();

}  // namespace game::AdMob
