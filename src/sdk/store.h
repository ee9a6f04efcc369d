#pragma once

#include <string>
#include <vector>

namespace sdk {

struct Product {
  std::string id;
  /// With the currency's symbol, as the store shows it.
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

/// Paid for, and pending until it is confirmed. A pending purchase is reported again at the next start.
struct Purchase {
  std::string productId;
  std::string transactionId;
  /// A JSON object whose "Payload" is JSON text in turn, holding the signed "json" and its "signature".
  std::string receipt;
};

enum class PurchaseFailureReason { UserCancelled, Unknown };

/// Called on the main thread.
class StoreListener {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  virtual void ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;

 protected:
  ~StoreListener() = default;
};

/// Sells consumable products.
class Store {
 public:
  virtual ~Store() = default;

  /// `listener` must outlive the store.
  virtual void Initialize(const std::vector<std::string>& productIds, const std::string& key,
                          StoreListener& listener) = 0;
  /// Null for a product that was not registered or is not on sale.
  virtual const Product* Find(const std::string& productId) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
};

}  // namespace sdk
