/*
 * Takes a purchase from the player's request to the server's verdict and reports the outcome to
 * whoever started it. BuyProductID hands an order to the listener, which keeps it while the store
 * works; the store's callback takes it back and completes it with true or false. Successful
 * purchases pass through Process, Settle and IsValid, and Settle decides whether the store may
 * close them. A purchase without a matching order is settled in the same way, but ends in a
 * profile reload if it was credited.
 */
#include "game/shop/purchaser.h"

#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/shop_api.h"
#include "game/shop/shop_helpers.h"
#include "sdk/services.h"

namespace game::Purchaser {
namespace {

// The receipt is JSON within JSON: Payload is a string that has to be parsed a second time to get
// at PayloadStruct.
struct ReceiptStruct {
  std::string Payload;
  RECORD(Payload)
};

struct PayloadStruct {
  std::string json;
  std::string signature;
  RECORD(json, signature)
};

/// A purchase that the player has started in this run.
struct Order {
  std::string productId;
  std::optional<int> idOffer;
  std::optional<int> idContent;
  // Start keeps one copy of the order and returns the task of another, so copies have to share
  // this outcome.
  TaskSource<bool> outcome;
};

sdk::Store& TheStore() {
  return *sdk::Installed().store;
}

/// The server's verdict; none when it gave none, and then the purchase must stay pending.
Task<std::optional<bool>> IsValid(sdk::Purchase purchase, Order order) try {
  const auto receipt = FromJson<ReceiptStruct>(JsonValue::Parse(purchase.receipt));
  const auto payload = FromJson<PayloadStruct>(JsonValue::Parse(receipt.Payload));
  const sdk::Product* onSale = TheStore().Find(purchase.productId);
  const sdk::Product product = onSale ? *onSale : sdk::Product{};
  const BuyPremiumData answer = co_await ServerApi::GetBuyPremiumAsync(
      {purchase.productId, payload.json, payload.signature, fmt::to_string(product.localizedPrice),
       product.isoCurrencyCode, order.idOffer, order.idContent});
  // Written before the order completes, so that the buyer finds the hash as soon as its wait ends.
  if (GameManager::Instance()) GameManager::Instance()->PaymentHash = answer.hash;
  co_return answer.result;
} catch (const RequestCanceledException&) {
  LogCanceled("Purchaser.IsValid");
  co_return std::nullopt;
}

// A receipt that cannot be read leaves the purchase pending, and the server unasked.
Task<bool> Settle(sdk::Purchase purchase, Order order) try {
  // True credits, false refuses, and none means no answer. An unknown product keeps this initial
  // false, without a request to the server.
  std::optional<bool> verdict = false;
  if (std::ranges::count(Products(), purchase.productId) == 0) {
    Log::Error("ProcessPurchase: FAIL. Unrecognized product: '{}'", purchase.productId);
  } else if (verdict = co_await IsValid(purchase, order); verdict == true) {
    Log::Info("ProcessPurchase: PASS. Product: '{}'", purchase.productId);
  } else {
    Log::Error("Purchase is not valid, backend verification failed");
  }
  // A refusal is confirmed to the store just as an approval is; an empty verdict skips this and
  // leaves the purchase pending.
  if (verdict) Guarded([&] { TheStore().ConfirmPendingPurchase(purchase); });
  co_return verdict == true;
} catch (const JsonError& error) {
  Log::Error("The store's receipt cannot be read: {}", error.what());
  co_return false;
}

Task<> Process(sdk::Purchase purchase, std::optional<Order> order) {
  // Without an order, the offer and content ids go to the server empty.
  const bool credited = co_await Settle(purchase, order.value_or(Order{}));
  if (order) {
    order->outcome.Complete(credited);
  } else if (credited) {
    // Left over from an earlier run, so no screen is waiting to show it.
    co_await ReloadAfterPurchase();
  }
}

class Listener final : public sdk::StoreListener {
 public:
  enum class State { Stopped, Starting, Ready };

  void OnInitialized() override {
    Log::Info("<color=green>Purchaser.OnInitialized: PASS</color>");
    state = State::Ready;
  }

  void OnInitializeFailed(const std::string& reason) override {
    Log::Error("OnInitializeFailed InitializationFailureReason:{}", reason);
    // Back to Stopped, so that a later Initialize can try again.
    state = State::Stopped;
  }

  void ProcessPurchase(const sdk::Purchase& purchase) override {
    Process(purchase, TakeOrder(purchase.productId));
  }

  void OnPurchaseFailed(const std::string& productId, sdk::PurchaseFailureReason reason) override {
    Log::Write(reason == sdk::PurchaseFailureReason::UserCancelled ? LogType::Warning : LogType::Error,
               fmt::format("OnPurchaseFailed: FAIL. Product: {}, PurchaseFailureReason: {}", productId,
                           EnumName(reason)));
    // Ends the buyer's wait with false; a failure of some other product leaves the current order
    // alone.
    if (const std::optional<Order> failed = TakeOrder(productId)) failed->outcome.Complete(false);
  }

  Task<bool> Start(Order started) {
    const sdk::Product* product = state == State::Ready ? TheStore().Find(started.productId) : nullptr;
    if (state != State::Ready) {
      Log::Error("BuyProductID FAIL. Not initialized.");
    } else if (!product) {
      Log::Error(
          "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } else {
      Log::Info("Purchasing product asychronously: '{}'", product->id);
      // Kept before the store is asked, because its callbacks look the order up by product id.
      order = started;
      TheStore().InitiatePurchase(*product);
    }
    if (!product) started.outcome.Complete(false);
    return started.outcome.GetTask();
  }

  State state = State::Stopped;

 private:
  std::optional<Order> TakeOrder(const std::string& productId) {
    // Taking the order empties the field, so a second callback cannot complete it again.
    return order && order->productId == productId ? std::exchange(order, std::nullopt) : std::nullopt;
  }

  std::optional<Order> order;
} listener;

}  // namespace

void Initialize() {
  if (listener.state != Listener::State::Stopped) return;
  Log::Info("Initializing Purchaser");
  // Set before the call, so that a callback from within it has the last word on the state.
  listener.state = Listener::State::Starting;
  TheStore().Initialize(Products(), Config().storeKey, listener);
}

bool IsInitialized() {
  return listener.state == Listener::State::Ready;
}

bool IsStarting() {
  return listener.state == Listener::State::Starting;
}

PriceInfo GetProductPriceAndCurrency(const std::string& productId) {
  const sdk::Product* product = IsInitialized() ? TheStore().Find(productId) : nullptr;
  return product ? PriceInfo{product->localizedPriceString, product->isoCurrencyCode} : PriceInfo{"–", ""};
}

Task<bool> BuyProductID(std::string productId, std::optional<int> idOffer) {
  return listener.Start({std::move(productId), idOffer});
}

Task<bool> BuyProductID(std::string productId, int idOffer, std::optional<int> idContent) {
  GameManager::SetCanRestart(false);
  const bool credited = co_await listener.Start({productId, idOffer, idContent});
  GameManager::SetCanRestart(true);
  co_return credited;
}

}  // namespace game::Purchaser
