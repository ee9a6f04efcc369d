#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "sdk/store.h"

namespace engine {
class Text;
}

namespace sdk {

/// Asks whether to buy, and says that no money is involved. It holds the game's frames while it is open.
class SimulatedStoreSheet : public engine::Component {
  COMPONENT(SimulatedStoreSheet, engine::Component)

 public:
  engine::Ref<engine::Text> price;
  /// True for "buy".
  engine::Event<bool> onAnswered;

 private:
  void Answer(bool buy);
};

/// A store that takes no money. Its prices are in registries/store_prices.yaml, and each pending purchase is
/// a file in the data folder.
class DesktopStore final : public Store {
 public:
  void Initialize(const std::vector<std::string>& productIds, const std::string& key,
                  StoreListener& listener) override;
  const Product* Find(const std::string& productId) const override;
  void InitiatePurchase(const Product& product) override;
  void ConfirmPendingPurchase(const Purchase& purchase) override;

  /// For tests.
  bool failToInitialize = false;

 private:
  void Charge(const std::string& productId);
  Purchase Sign(const std::string& productId, const std::string& transactionId) const;

  std::map<std::string, Product> catalogue;
  std::string signingKey;
  StoreListener* listener = nullptr;
};

}  // namespace sdk
