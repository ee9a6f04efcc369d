#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

struct OfferReward {
  std::string type_reward;
  int id_item = 0;
  int amount = 0;
  RECORD(type_reward, id_item, amount)
};

/// One thing to buy. What it holds shows only in its picture.
struct Offer {
  std::string img_body;
  int max_purchases = 0;
  int actual_purchases = 0;
  int id_offer = 0;
  /// The product; a special offer adds, after commas, two whose prices it is compared with.
  std::string payment_mobile_packes;
  std::vector<OfferReward> rewards;
  RECORD(img_body, max_purchases, actual_purchases, id_offer, payment_mobile_packes, rewards)

  /// Empty when there are not that many.
  std::string Product(size_t index = 0) const;
  bool IsOnSale() const { return actual_purchases < max_purchases; }
  /// Of the last chest among the rewards.
  std::optional<int> ChestTier() const;
};

/// What one card, dialog or side box shows: one offer, or three.
struct OfferData {
  int id_template = 0;
  std::string img_header;
  std::string img_right_box;
  bool show_modal = false;
  /// Unix seconds; 0 or less for no countdown.
  int time_end = 0;
  /// For a special offer: the gem pack before which it is shown.
  std::string attach_to_offer;
  std::vector<Offer> offer_detail;
  RECORD(id_template, img_header, img_right_box, show_modal, time_end, attach_to_offer, offer_detail)

  bool IsSingle() const { return id_template == 1; }
  /// The offers' ids, joined by commas.
  std::string Ids() const;
};

/// A level for the card that has just lost a race.
struct IngameOffer {
  int id_offer = 0;
  int id_content = 0;
  std::string payment_mobile_packes;
  RECORD(id_offer, id_content, payment_mobile_packes)
};

enum class OfferActivity { Declined = -2, ShownAsModal = 1 };

namespace ServerApi {

/// `offer_type` is "basic" or "special"; empty `offer_ids` asks for all. Templates without offers are left
/// out.
Task<std::vector<OfferData>> GetOfferAsync(std::string offer_type, std::string offer_ids);
Task<bool> UpdateOfferActivity(std::string id_offer, OfferActivity activity);
Task<std::vector<IngameOffer>> GetIngameOfferAsync();

}  // namespace ServerApi

}  // namespace game
