#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"

/// Buys from the store. The server verifies each purchase and credits the goods; only its verdict lets the
/// store forget the purchase. Callers reload the profile afterwards.
namespace game::Purchaser {

/// Does nothing once it has succeeded. Purchases that were left pending are verified now.
void Initialize();
bool IsInitialized();
/// The store has not yet said whether it works.
bool IsStarting();

struct PriceInfo {
  std::string price;
  std::string currency;
};

/// A dash for a product that the store does not offer.
PriceInfo GetProductPriceAndCurrency(const std::string& productId);

/// Buys a pack. True once the server has credited it.
Task<bool> BuyProductID(std::string productId, std::optional<int> idOffer);
/// Buys an offer; restarts wait until it has ended. The hash of its chest is left in
/// `GameManager::PaymentHash`.
Task<bool> BuyProductID(std::string productId, int idOffer, std::optional<int> idContent);

/// Every product that the game registers with the store.
const std::vector<std::string>& Products();

}  // namespace game::Purchaser
