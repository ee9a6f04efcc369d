#include "local_server/core/features.h"
#include "local_server/core/secrets.h"
#include "local_server/features/shop.h"

namespace local_server {
namespace {

/// The store's name for the transaction, if the store really signed it for this product.
std::optional<std::string> VerifiedOrder(Call& call, const std::string& product) {
  const std::string data = call.Text("signed_data");
  if (!IsSignedWith(call.settings.storeKey, data, call.Text("signature"))) return std::nullopt;
  const Json receipt = Json::parse(data, nullptr, /*allow_exceptions=*/false);
  if (!receipt.is_object() || receipt.value("productId", Json()) != product ||
      !receipt.value("orderId", Json()).is_string()) {
    return std::nullopt;
  }
  return receipt.at("orderId");
}

// The product alone says what was bought, since a purchase that is delivered again comes with no offer.
Json Buy(Call& call) {
  const std::string product = call.Text("payment_mobile_packes");
  const std::optional<std::string> order = VerifiedOrder(call, product);
  if (!order) return Result(false);

  if (const Json earlier = call.db.Row("SELECT id_user, hash FROM purchases WHERE id_order = ?", *order);
      !earlier.is_null()) {
    return earlier.at("id_user") == call.user ? Json{{"result", true}, {"hash", earlier.at("hash")}}
                                              : Result(false);
  }
  const std::optional<std::string> hash = DeliverGemPack(call, product) ? "" : DeliverOffer(call, product);
  // An error and not a refusal, so that the store keeps the purchase until it can be delivered.
  if (!hash) throw RequestError("Nothing is sold as this product.");
  call.db.Run("INSERT INTO purchases VALUES (?, ?, ?, ?)", *order, call.user, product, *hash);
  return {{"result", true}, {"hash", *hash}};
}

}  // namespace

void AddPurchases(Features& features) {
  features.Tables(R"(CREATE TABLE IF NOT EXISTS purchases (
      id_order TEXT PRIMARY KEY, id_user INTEGER REFERENCES users, product TEXT NOT NULL, hash TEXT NOT NULL))");
  features.Progress("purchases");
  features.Operation("premium_buy", Buy);
}

}  // namespace local_server
