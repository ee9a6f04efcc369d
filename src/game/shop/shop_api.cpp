/*
 * Turns the shop's requests into GraphQL documents and reads the answers into records.
 * GetPremiumDataAsync builds its query from nested QuerySubSection values, because its pack
 * sections share most of their fields; the other functions send a written mutation with a list of
 * variables. Each function makes one request, adds User() and Token() to it, and keeps no state
 * between calls.
 */
#include "game/shop/shop_api.h"

#include "game/server/server_api.h"

namespace game {

int PremiumOffersData::Amount() const {
  // Clamped while still a float, because converting a float outside the int range is undefined;
  // 1e9 lies below the limit of 2147483647. Fractions are cut, so 99.6 gives 99, and a pack
  // without rewards gives 0.
  return static_cast<int>(std::clamp(Reward().amount, 0.f, 1e9f));
}

namespace ServerApi {
namespace {

/// The platform whose store the server expects receipts from.
constexpr int PLATFORM_ANDROID = 4;

// Describes one section of packs for the query. Packs paid in the store ask for the old amount but
// for no price, since the store supplies that; the others ask for a price and no old amount.
QuerySubSection PackSection(const char* name, bool paidInStore) {
  const QuerySubSection rewards = paidInStore
                                      ? QuerySubSection{"rewards", {}, {"amount", "amount_old", "text_image"}}
                                      : QuerySubSection{"rewards", {}, {"amount", "text_image"}};
  std::vector<QuerySubSection> fields{"payment_mobile_packes",
                                      "background_image",
                                      "center_image",
                                      "status",
                                      "status_time",
                                      "remaining_days",
                                      "remaining_collect",
                                      QuerySubSection{"labels", {}, {"type", "text", "image"}},
                                      rewards};
  if (!paidInStore) fields.push_back({"price", {}, {"amount"}});
  return {
      name, {}, {QuerySubSection{"header", {}, {"text", "image"}}, QuerySubSection{"offers", {}, fields}}};
}

}  // namespace

Task<PremiumData> GetPremiumDataAsync(std::string section, std::string id_offer) {
  const QuerySubSection deals{"daily_deals", {}, {QuerySubSection{"daily_deal", {}, {"id", "status"}}}};
  const QuerySubSection sections{"premium_sections",
                                 {User(), {"id_offer", id_offer}, Token(), {"sections", section}},
                                 {PackSection("chests", false), PackSection("gems", true),
                                  PackSection("money", false), deals, "server_time", "gems_action"}};
  co_return ReadFirst<PremiumData>(co_await MakeRequestAsync(Query(sections)), "premium_sections");
}

Task<BuyPremiumData> GetBuyPremiumAsync(PurchaseProof proof) {
  // Each variable appears in three places: declared with its type, passed to the field, and given
  // a value in the list below. A new one has to be added to all three under the same name.
  const GraphQLRequest request = Document(R"(
      mutation premium_buy($id_user: Int, $payment_mobile_packes: String, $platform: Int, $signed_data: String,
                           $signature: String, $retailPrice: String, $currency: String, $sec_token: String,
                           $id_offer: Int, $id_content: Int) {
        premium_buy(id_user: $id_user, payment_mobile_packes: $payment_mobile_packes, platform: $platform,
                    signed_data: $signed_data, signature: $signature, retailPrice: $retailPrice,
                    currency: $currency, sec_token: $sec_token, id_offer: $id_offer, id_content: $id_content) {
          result hash
        }
      })",
                                          {User(),
                                           {"payment_mobile_packes", proof.productId},
                                           {"platform", PLATFORM_ANDROID},
                                           {"signed_data", proof.signedData},
                                           {"signature", proof.signature},
                                           {"retailPrice", proof.retailPrice},
                                           {"currency", proof.currency},
                                           Token(),
                                           {"id_offer", proof.idOffer},
                                           {"id_content", proof.idContent}});
  // A result without a verdict stays distinct from false here, which lets the purchaser leave such
  // a purchase pending.
  co_return Read<BuyPremiumData>(co_await MakeRequestAsync(request), "premium_buy");
}

Task<bool> PremiumActionAsync(std::string paymentMobilePackes, std::string action) {
  // The answer is asked for `result` alone, so a refusal carries no reason.
  const GraphQLRequest request =
      Document(R"(
      mutation premium_action($id_user: Int, $payment_mobile_packes: String, $action: String, $sec_token: String) {
        premium_action(id_user: $id_user, payment_mobile_packes: $payment_mobile_packes, action: $action,
                       sec_token: $sec_token) { result }
      })",
               {User(), {"payment_mobile_packes", paymentMobilePackes}, {"action", action}, Token()});
  co_return ReadResult(co_await MakeRequestAsync(request), "premium_action");
}

Task<ActionBuyData> ActionBuyAsync(std::string action, int slot) {
  // The server is told the slot and not the deal in it, so the caller must make sure that the slot
  // still holds what the player chose. For a daily deal, a hash that comes back leads to the
  // chest's contents.
  const GraphQLRequest request = Document(R"(
      mutation action_buy($id_user: Int, $action: String, $slot: Int, $sec_token: String) {
        action_buy (id_user: $id_user, action: $action, slot: $slot, sec_token: $sec_token ){ result hash }
      })",
                                          {User(), {"action", action}, {"slot", slot}, Token()});
  co_return Read<ActionBuyData>(co_await MakeRequestAsync(request), "action_buy");
}

}  // namespace ServerApi
}  // namespace game
