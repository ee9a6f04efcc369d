#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/action_buy_data.h"
#include "game/prelude.h"

namespace game {

struct LabelData {
  /// "sash_left", "sash_right" or "badge".
  std::string type;
  std::string text;
  std::string image;
  RECORD(type, text, image)
};

struct PremiumRewardData {
  float amount = 0;
  /// What the pack used to hold.
  std::optional<float> amount_old;
  std::string text_image;
  RECORD(amount, amount_old, text_image)
};

struct PremiumPriceData {
  float amount = 0;
  RECORD(amount)
};

/// One pack on sale.
struct PremiumOffersData {
  std::string payment_mobile_packes;
  std::string background_image;
  std::string center_image;
  std::string status;
  /// Seconds until a collect pack can be collected again.
  float status_time = 0;
  int remaining_days = 0;
  int remaining_collect = 0;
  std::vector<LabelData> labels;
  std::vector<PremiumRewardData> rewards;
  std::vector<PremiumPriceData> price;
  RECORD(payment_mobile_packes, background_image, center_image, status, status_time, remaining_days,
         remaining_collect, labels, rewards, price)

  PremiumRewardData Reward() const { return rewards.empty() ? PremiumRewardData{} : rewards.front(); }
  int Amount() const;
  float GemPrice() const { return price.empty() ? 0 : price.front().amount; }
};

enum class DailyDealStatus { unknown = -1, locked, available, bought };

struct DailyDealData {
  int id = 0;
  DailyDealStatus status = DailyDealStatus::locked;
  RECORD(id, status)

  bool isAvailable() const { return status == DailyDealStatus::available; }
};

struct PremiumHeaderData {
  /// A text key.
  std::string text;
  RECORD(text)
};

struct PremiumSubData {
  std::vector<PremiumHeaderData> header;
  std::vector<PremiumOffersData> offers;
  std::vector<DailyDealData> daily_deal;
  RECORD(header, offers, daily_deal)
};

/// The shop's sections. Of each list only the first element counts.
struct PremiumData {
  std::vector<PremiumSubData> chests, gems, money, daily_deals;
  /// Seconds until the daily deals change.
  int server_time = 0;
  /// Seconds left of a sale of gems.
  std::optional<int> gems_action;
  RECORD(chests, gems, money, daily_deals, server_time, gems_action)
};

struct BuyPremiumData {
  /// None when the server gave no verdict.
  std::optional<bool> result;
  std::string hash;
  RECORD(result, hash)
};

/// What the server is told of a purchase in the store.
struct PurchaseProof {
  std::string productId, signedData, signature, retailPrice, currency;
  std::optional<int> idOffer, idContent;
};

namespace ServerApi {

Task<PremiumData> GetPremiumDataAsync(std::string section, std::string id_offer);
Task<BuyPremiumData> GetBuyPremiumAsync(PurchaseProof proof);
/// "buy_game" buys coins for gems, and "collect" takes a collect pack's gems of the day.
Task<bool> PremiumActionAsync(std::string paymentMobilePackes, std::string action);
Task<ActionBuyData> ActionBuyAsync(std::string action, int slot);

}  // namespace ServerApi

}  // namespace game
