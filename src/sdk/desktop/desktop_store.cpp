/*
 * Sells products by asking on a sheet and keeping each sale as a file until it is confirmed. A
 * "buy" leads to Charge, which writes the file, signs a receipt and hands the purchase to the
 * listener; confirming deletes the file. Initialize must come first, as it sets the listener and
 * the signing key, and it reports again each purchase whose file is still there.
 */
#include "sdk/desktop/desktop_store.h"

#include "engine/io/device.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/scene/describe.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace sdk {
namespace {

using engine::JsonValue;

constexpr const char* PENDING_EXTENSION = ".purchase";

std::filesystem::path PendingFolder() {
  return engine::Device::PersistentDataPath() / "SimulatedStore";
}

std::filesystem::path PendingFile(const std::string& transactionId) {
  return PendingFolder() / (transactionId + PENDING_EXTENSION);
}

}  // namespace

DESCRIBE(SimulatedStoreSheet) {
  FIELDS(price);
  HANDLERS(Answer);
}

void SimulatedStoreSheet::Answer(bool buy) {
  // A sheet that has been answered is doomed, so a second press cannot charge twice.
  if (Owner().IsDoomed()) return;
  DestroyObject();
  onAnswered.Raise(buy);
}

void DesktopStore::Initialize(const std::vector<std::string>& productIds, const std::string& key,
                              StoreListener& newListener) {
  // Returns before the listener is kept or the catalogue filled, so Find then knows no product.
  if (failToInitialize) return newListener.OnInitializeFailed("PurchasingUnavailable");
  listener = &newListener;
  signingKey = key;
  for (const auto& [id, price] :
       engine::ReadAs<std::map<std::string, int>>(engine::Node::Load("registries/store_prices.yaml"))) {
    // A product needs both a request and a price to be on sale. A price of 5 gives "5 €" for
    // display and 5.0 as the number.
    if (std::ranges::count(productIds, id) > 0)
      catalogue[id] = {id, fmt::format("{} €", price), static_cast<double>(price), "EUR"};
  }
  // Comes before the pending purchases, so that the listener can look up their products when they
  // arrive.
  listener->OnInitialized();

  std::error_code noFolderYet;
  // With an error code, a missing folder gives an empty loop instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(PendingFolder(), noFolderYet)) {
    if (file.path().extension() == PENDING_EXTENSION)
      listener->ProcessPurchase(Sign(engine::File::Read(file), file.path().stem()));
  }
}

const Product* DesktopStore::Find(const std::string& productId) const {
  const auto product = catalogue.find(productId);
  return product == catalogue.end() ? nullptr : &product->second;
}

void DesktopStore::InitiatePurchase(const Product& product) {
  const auto sheet = engine::Instantiate<SimulatedStoreSheet>("Sdk/SimulatedStore");
  sheet->price->text = product.localizedPriceString;
  // The id is copied because the answer comes later, when the caller's product may be gone.
  sheet->onAnswered.Add([this, id = product.id](bool buy) {
    buy ? Charge(id) : listener->OnPurchaseFailed(id, PurchaseFailureReason::UserCancelled);
  });
}

void DesktopStore::ConfirmPendingPurchase(const Purchase& purchase) {
  // Removing a file that is already gone is no error, so a purchase may be confirmed twice.
  std::filesystem::remove(PendingFile(purchase.transactionId));
}

void DesktopStore::Charge(const std::string& productId) {
  const std::string transactionId = engine::RandomToken();
  try {
    // Written before the listener hears of it, so a purchase interrupted halfway is found again at
    // the next start.
    engine::File::Write(PendingFile(transactionId), productId);
  } catch (const std::system_error&) {
    return listener->OnPurchaseFailed(productId, PurchaseFailureReason::Unknown);
  }
  listener->ProcessPurchase(Sign(productId, transactionId));
}

Purchase DesktopStore::Sign(const std::string& productId, const std::string& transactionId) const {
  // The signature covers this exact text, so the receipt carries it as a string and not as a
  // nested object.
  const std::string data = JsonValue::Object({{"orderId", transactionId}, {"productId", productId}}).Dump();
  const JsonValue payload =
      JsonValue::Object({{"json", data}, {"signature", engine::SignatureOf(data, signingKey)}});
  return {productId, transactionId,
          JsonValue::Object({{"Store", std::string("Simulated")},
                             {"TransactionID", transactionId},
                             {"Payload", payload.Dump()}})
              .Dump()};
}

}  // namespace sdk
