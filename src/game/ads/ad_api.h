#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/async/task.h"
#include "game/core/action_buy_data.h"

namespace game {

/// The server's answer to either call of a reroll of event modifiers.
struct AdData {
  std::string hash;
  bool result = false;
  /// Whether an ad can pay for another reroll.
  bool next_video = true;
};

/// The state of the shop's free coins.
struct PremiumVideoAdsData {
  int status = 0;                ///< 0 while the ad can be watched.
  std::optional<int> nextVideo;  ///< Seconds until it can be watched again.
  int amount = 0;                ///< Coins for one ad.
  RECORD(status, nextVideo, amount)
};

/// A rewarded ad pays through the server alone: a start call before it gives a hash, and an end call after
/// its reward hands that back. An unreadable start gives "error", or no hash, for the end call to be refused.
namespace ServerApi {

engine::Task<std::string> SpeedUpChestWithAdAsync(int idChest);
/// 1 when granted, 0 when refused, -1 when unreadable.
engine::Task<int> ConfirmChestAdRewardAsync(int idChest, std::string hash);

engine::Task<std::string> StartPremiumAdAsync();
/// 1 when granted, 0 when refused, -1 when unreadable.
engine::Task<int> ConfirmPremiumAdAsync(std::string hash);

engine::Task<std::string> StartDailyDealAdAsync(int idDeal);
/// The answer's hash is that of a chest to open, or empty.
engine::Task<ActionBuyData> ConfirmDailyDealAdRequest(int idDeal, std::string hash);

engine::Task<std::string> StartUpgradeAdAsync(int idUpgrade, bool isSkier);
/// When it is true, the server has upgraded the card or skill.
engine::Task<bool> ConfirmUpgradeAdRequest(int idUpgrade, std::string hash, bool isSkier);

engine::Task<AdData> StartRerollAdAsync(int eventId);
engine::Task<AdData> ConfirmRerollAdAsync(int eventId, std::string hash);

/// Either call for an extra attempt at an event.
engine::Task<ActionBuyData> EventAdPayment(int id_event, std::string usage, std::string action,
                                           std::optional<std::string> hash);

/// A failed answer counts as available.
engine::Task<PremiumVideoAdsData> GetPremiumVideoAdsDataAsync(std::stop_token stop);

/// Whether the server has made the offer of the product that ends interstitials.
engine::Task<bool> AddNoAdsOffer();

}  // namespace ServerApi

}  // namespace game
