/*
 * Drives purchases from the store's report through Purchaser to a local server, and checks which
 * ones pay gems and which ones the store is told to forget. The fixture installs a fake store,
 * creates a player without gems, and then initializes Purchaser, which gives the store its
 * listener. A purchase starts with a request, is reported by the test through that listener, and
 * is awaited for its bool. Receipts are built and signed here, so a test can make one that is
 * valid, forged or unreadable.
 */
#include "game/shop/purchaser.h"

#include <gmock/gmock.h>

#include "engine/io/json_value.h"
#include "game/core/profile/profile.h"
#include "game/platform/player_identification.h"
#include "local_server/arrangements.h"
#include "sdk/services.h"
#include "support/online_test.h"

namespace game {
namespace {

using engine::JsonValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Sells every product for 1 €, and leaves each purchase to the test.
struct FakeStore : sdk::Store {
  void Initialize(const std::vector<std::string>&, const std::string&, sdk::StoreListener& given) override {
    listener = &given;
    listener->OnInitialized();
  }
  // Each id finds the same product, so even an id that the game does not sell gets as far as the
  // report.
  const sdk::Product* Find(const std::string&) const override { return &product; }
  // Left empty so that nothing is reported until the test calls ProcessPurchase with a receipt of
  // its own choice.
  void InitiatePurchase(const sdk::Product&) override {}
  void ConfirmPendingPurchase(const sdk::Purchase& purchase) override {
    confirmed.push_back(purchase.transactionId);
  }

  sdk::StoreListener* listener = nullptr;
  sdk::Product product{"", "1 €", 1, "EUR"};
  std::vector<std::string> confirmed;
};

/// A receipt as a store writes it, signed with `key`.
std::string Receipt(const std::string& productId, const std::string& order, const std::string& key) {
  // The order is dumped to text first because the signature covers exactly this text. It then
  // travels as a string inside the payload, which is itself a string inside the receipt.
  const std::string data = JsonValue::Object({{"orderId", order}, {"productId", productId}}).Dump();
  const JsonValue payload =
      JsonValue::Object({{"json", data}, {"signature", engine::SignatureOf(data, key)}});
  return JsonValue::Object({{"Payload", payload.Dump()}}).Dump();
}

class PurchaserTest : public OnlineTest {
 protected:
  // The store must be installed before Initialize, which reaches it through sdk::Installed() and
  // so sets the listener that Buy relies on.
  PurchaserTest()
      : store(static_cast<FakeStore&>(*(sdk::Installed().store = std::make_shared<FakeStore>()))) {
    Profile::Id = local_server::CreatePlayer(server, "device", {.gems = 0});
    PlayerIdentification::secToken = local_server::ReplaceToken(server, Profile::Id);
    Purchaser::Initialize();
  }

  /// Buys `productId`, and has the store report the purchase with `receipt`.
  bool Buy(const std::string& productId, const std::string& order, const std::string& receipt) {
    // The request comes before the report, so there is already a task for the report to complete.
    const Task<bool> bought = Purchaser::BuyProductID(productId, std::nullopt);
    store.listener->ProcessPurchase({productId, order, receipt});
    return Await(bought);
  }

  int Gems() { return local_server::ReadPlayer(server, Profile::Id).gems; }

  // Refers to the object that sdk::Installed().store owns, so it is valid only while that pointer
  // is not replaced.
  FakeStore& store;
};

TEST(Products, TheTableHoldsEveryIdThatTheServerNames) {
  const std::vector<std::string>& products = Purchaser::Products();
  // An assertion that stops the test, because the positions below index the table without a check,
  // up to 319.
  ASSERT_EQ(products.size(), 320);
  // Samples of the table by position. Ids may repeat, as qv_coin_chest_01 does at 10 and 13, so an
  // id alone does not give a position.
  const std::pair<size_t, const char*> positions[] = {
      {0, "qv_gems_1"},
      {9, "qv_starter_pack_1"},
      {10, "qv_coin_chest_01"},
      {13, "qv_coin_chest_01"},
      {14, "qv_coin_chest_02"},
      {22, "qv_starter_offer_2c"},
      {23, "qv_nro_1_a"},
      {55, "qv_nro_11_c"},
      {60, "cards_level_up_5"},
      {65, "qv_gems_11"},
      {71, "qv_fro_0_b"},
      {81, "qv_fro_3_c"},
      {82, "qv_interstitial_ads"},
      {83, "cards_level_up_1.1"},
      {142, "cards_level_up_5.12"},
      {143, "cards_level_up_6.13"},
      {202, "cards_level_up_10.24"},
      {203, "qv_fro_0_b.37"},
      {235, "qv_fro_3_c.39"},
      {236, "qv_gem_bonus_10_1"},
      {319, "qv_gem_bonus_300_6"},
  };
  for (const auto& [position, id] : positions) EXPECT_EQ(products[position], id) << position;
}

// Only a verdict, or a product that the game does not sell, lets the store forget a purchase; anything else
// keeps it for the next start.
TEST_F(PurchaserTest, OnlyAVerdictLetsTheStoreForgetAPurchase) {
  const std::string key = Config().storeKey;
  EXPECT_TRUE(Buy("qv_gems_1", "paid", Receipt("qv_gems_1", "paid", key)));
  EXPECT_EQ(Gems(), 80);

  // Signed with a key that is not the configured one. The refusal is still a verdict, so the
  // purchase is confirmed below.
  EXPECT_FALSE(Buy("qv_gems_1", "forged", Receipt("qv_gems_1", "forged", "another key")));
  // The signature is good, but the receipt is for qv_gems_6 while the purchase claims qv_gems_1.
  EXPECT_FALSE(Buy("qv_gems_1", "swapped", Receipt("qv_gems_6", "swapped", key)));
  EXPECT_FALSE(Buy("qv_no_such_pack", "unsold", Receipt("qv_no_such_pack", "unsold", key)));
  EXPECT_THAT(store.confirmed, ElementsAre("paid", "forged", "swapped", "unsold"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("backend verification failed"), HasSubstr("backend verification failed"),
                          HasSubstr("Unrecognized product: 'qv_no_such_pack'")));

  store.confirmed.clear();
  // The request itself now fails, so the server gives no verdict on a receipt that is otherwise
  // good.
  Traffic().Spoil("premium_buy", Fault::Error());
  EXPECT_FALSE(Buy("qv_gems_1", "no verdict", Receipt("qv_gems_1", "no verdict", key)));
  EXPECT_FALSE(Buy("qv_gems_1", "unreadable", "{\"Payload\": \"not json\"}"));
  EXPECT_THAT(store.confirmed, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Something went wrong", HasSubstr("backend verification failed"),
                                        HasSubstr("receipt cannot be read")));

  // The same purchase, reported again, is answered but not paid twice, and pays nobody else.
  EXPECT_TRUE(Buy("qv_gems_1", "paid", Receipt("qv_gems_1", "paid", key)));
  // Still 80 and not 160, since the order "paid" was already rewarded above.
  EXPECT_EQ(Gems(), 80);
  const int other = local_server::CreatePlayer(server, "other device", {.gems = 0});
  // Parsed twice, because the value under Payload is text that holds JSON.
  const JsonValue payload =
      JsonValue::Parse(JsonValue::Parse(Receipt("qv_gems_1", "paid", key))["Payload"].ToText());
  // Asks the server directly as the other player, without Purchaser. Dump turns each text into a
  // quoted, escaped literal that can stand inside the query.
  const std::string answer = server.Ask(
      other, fmt::format(R"(mutation {{ premium_buy(payment_mobile_packes: "qv_gems_1", signed_data: {}, )"
                         R"(signature: {}) {{ result }} }})",
                         JsonValue(payload["json"].ToText()).Dump(),
                         JsonValue(payload["signature"].ToText()).Dump()));
  EXPECT_THAT(answer, HasSubstr(R"("result":false)"));
  EXPECT_EQ(local_server::ReadPlayer(server, other).gems, 0);
}

}  // namespace
}  // namespace game
