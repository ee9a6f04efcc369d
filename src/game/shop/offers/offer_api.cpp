/*
 * Reads offers from the server, reports what the player did with them, and answers small questions
 * about their contents. Each operation nests its sections from the inside out, sends them through
 * `MakeRequestAsync`, and reads the answer with a fallback, so a failed request looks like an
 * empty list or false.
 */
#include "game/shop/offers/offer_api.h"

#include "engine/core/strings.h"
#include "game/server/server_api.h"

namespace game {

std::string Offer::Product(size_t index) const {
  // For "a,b,c", index 0 gives "a", index 2 gives "c", and index 3 gives an empty string.
  const auto products = Split(payment_mobile_packes, ',');
  return index < products.size() ? std::string(products[index]) : "";
}

std::optional<int> Offer::ChestTier() const {
  // Walks from the back, so rewards of chest 2, gems and chest 5 give 5.
  for (const OfferReward& reward : rewards | std::views::reverse) {
    if (reward.type_reward == "chests") return reward.id_item;
  }
  return std::nullopt;
}

std::string OfferData::Ids() const {
  // Offers 7, 8 and 9 give "7,8,9", the form that `GetOfferAsync` takes as `offer_ids`.
  return fmt::to_string(fmt::join(offer_detail | std::views::transform(&Offer::id_offer), ","));
}

namespace ServerApi {

Task<std::vector<OfferData>> GetOfferAsync(std::string offer_type, std::string offer_ids) {
  const QuerySubSection rewards{"rewards", {}, {"type_reward", "id_item", "amount"}};
  const QuerySubSection detail{
      "offer_detail",
      {},
      {"img_body", "max_purchases", "actual_purchases", "id_offer", "payment_mobile_packes", rewards}};
  const QuerySubSection query{
      "offer",
      {User(), {"offer_type", offer_type}, {"offer_ids", offer_ids}, Token()},
      {"id_template", "show_modal", "img_header", "img_right_box", "time_end", "attach_to_offer", detail}};
  auto templates = ReadList<OfferData>(co_await MakeRequestAsync(Query(query)), "offer");
  // Users of the result take the first offer of a template without checking, in `ShowOfferSpecial`
  // for one, so templates without offers must go here.
  std::erase_if(templates, [](const OfferData& data) { return data.offer_detail.empty(); });
  co_return templates;
}

Task<bool> UpdateOfferActivity(std::string id_offer, OfferActivity activity) {
  const QuerySubSection update{
      "updateOfferActivity",
      {User(), {"id_offer", id_offer}, {"activity_id", static_cast<int>(activity)}, Token()},
      {"result"}};
  co_return ReadResult(co_await MakeRequestAsync(Mutation(update)), "updateOfferActivity");
}

Task<std::vector<IngameOffer>> GetIngameOfferAsync() {
  const QuerySubSection query{
      "ingame_offer", {User(), Token()}, {"id_offer", "id_content", "end_time", "payment_mobile_packes"}};
  co_return ReadList<IngameOffer>(co_await MakeRequestAsync(Query(query)), "ingame_offer");
}

}  // namespace ServerApi
}  // namespace game
