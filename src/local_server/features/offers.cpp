/*
 * Shows timed offers, counts races towards them and delivers what was bought. Templates come from
 * the shop's rules, while the offers table holds each player's own state for them: when they end,
 * whether they pop up and until when they are hidden. Level-up offers work apart from these:
 * CountRace creates one after enough losses, LevelUpOffer shows it and DeliverLevelUp fulfils it,
 * all through the player's single offer_progress row.
 */
#include "local_server/core/features.h"
#include "local_server/features/ads.h"
#include "local_server/features/chests.h"
#include "local_server/features/collection.h"
#include "local_server/features/races.h"
#include "local_server/features/shop.h"
#include "local_server/features/tutorial.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

constexpr int SHOWN_AS_MODAL = 1;
constexpr int DECLINED = -2;
constexpr int LEVEL_UP_OFFER_ID = 900;
constexpr std::string_view LEVEL_UP_PRODUCT = "cards_level_up_";

const Json& Rules(const Account& account, const char* name) {
  return account.world.File("shop").at(name);
}

/// A template goes by the id of its first offer.
int IdOf(const Json& offerTemplate) {
  return offerTemplate.at("offers").at(0).at("id");
}

bool IsNamedIn(const Json& offerTemplate, const std::string& ids) {
  // The added commas make whole ids match: 90 is not found in ",900,901,".
  return ("," + ids + ",").find("," + std::to_string(IdOf(offerTemplate)) + ",") != std::string::npos;
}

int TimesBought(Account& account, const Json& offer) {
  // A count gives a row even when nothing matches, so the value is there to be read.
  return *account.db.Value("SELECT COUNT(*) FROM purchases WHERE id_user = ? AND product = ?", account.user,
                           offer.at("product"));
}

// A picture is named after the amounts that it shows, so it cannot promise other ones.
std::string PictureOf(const Json& offer) {
  if (offer.at("product") == NO_ADS_PRODUCT) return "offer_no_ads.png";
  // An offer of 100 gems, 500 coins and chest 2 gives "offer_100_500_2.png".
  return "offer_" + offer.at("gems").dump() + "_" + offer.at("coins").dump() + "_" +
         offer.at("chest").dump() + ".png";
}

Json Describe(Account& account, const Json& offer) {
  Json rewards = Json::array();
  const auto add = [&](RewardType type, int item, int amount) {
    // Parts that the offer does not contain are 0 in the rules and are left out of the list.
    if (amount > 0) rewards.push_back({{"type_reward", type}, {"id_item", item}, {"amount", amount}});
  };
  add(RewardType::Gems, 0, offer.at("gems"));
  add(RewardType::Money, 0, offer.at("coins"));
  // The chest field holds which chest it is and not how many, so the amount is 1 whenever there is
  // one.
  add(RewardType::Chests, offer.at("chest"), offer.at("chest") > 0 ? 1 : 0);
  return {
      {"id_offer", offer.at("id")},
      {"img_body", PictureOf(offer)},
      {"max_purchases", 1},
      {"actual_purchases", TimesBought(account, offer)},
      {"payment_mobile_packes", offer.at("product").get<std::string>() + offer.value("compared_with", "")},
      {"rewards", rewards}};
}

/// Starts the template's time when the player first qualifies. Null while it is not theirs to see.
Json StateOf(Account& account, const Json& offerTemplate) {
  const Json& offers = offerTemplate.at("offers");
  const int races =
      account.db.Value("SELECT races FROM offer_progress WHERE id_user = ?", account.user).value_or(0);
  // A template goes away only when each of its offers has been bought at least once.
  const bool soldOut = std::all_of(offers.begin(), offers.end(),
                                   [&](const Json& offer) { return TimesBought(account, offer) > 0; });
  const bool adsOfferIsEarly = offers.at(0).at("product") == NO_ADS_PRODUCT && !IsNoAdsOnOffer(account);
  if (!HasFinishedTutorial(account) || races < offerTemplate.at("after_races") || soldOut || adsOfferIsEarly)
    return {};

  const Seconds hours = offerTemplate.at("hours");
  // Only the first call creates the row; later ones are ignored, so the end time never moves. Zero
  // hours store 0, which the query below reads as no end.
  account.db.Run("INSERT OR IGNORE INTO offers VALUES (?, ?, ?, 1, 0)", account.user, IdOf(offerTemplate),
                 hours > 0 ? account.now + hours * HOUR : 0);
  // An expired row is filtered out but stays in the table, which keeps the offer from starting
  // afresh.
  return account.db.Row(
      "SELECT * FROM offers WHERE id_user = ? AND id = ? AND (ends_at = 0 OR ends_at > ?) AND hidden_until "
      "<= ?",
      account.user, IdOf(offerTemplate), account.now, account.now);
}

Json ListOffers(Call& call) {
  const std::string ids = call.OptionalText("offer_ids").value_or("");
  Json templates = Json::array();
  for (const Json& offerTemplate : Rules(call, "offers")) {
    if (offerTemplate.at("type") != call.Text("offer_type") ||
        !(ids.empty() || IsNamedIn(offerTemplate, ids)))
      continue;
    // Listing is what starts an offer's clock, so templates that were not asked for are skipped
    // before this call.
    const Json state = StateOf(call, offerTemplate);
    if (state.is_null()) continue;
    Json details = Json::array();
    for (const Json& offer : offerTemplate.at("offers")) details.push_back(Describe(call, offer));
    templates.push_back({{"id_template", details.size() == 1 ? 1 : 2},
                         {"show_modal", state.at("show_modal") == 1},
                         {"img_right_box", offerTemplate.value("side_picture", Json())},
                         {"time_end", state.at("ends_at")},
                         {"attach_to_offer", offerTemplate.value("attach_to", Json())},
                         {"offer_detail", details}});
  }
  return templates;
}

Json RecordActivity(Call& call) {
  const int activity = call.Int("activity_id");
  for (const Json& offerTemplate : Rules(call, "offers")) {
    if (!IsNamedIn(offerTemplate, call.Text("id_offer"))) continue;
    // Either way the offer stops popping up. Declining also hides it for a day from now, while any
    // other activity clears the hiding time.
    call.db.Run("UPDATE offers SET show_modal = 0, hidden_until = ? WHERE id_user = ? AND id = ?",
                activity == DECLINED ? call.now + DAY : 0, call.user, IdOf(offerTemplate));
  }
  return Result(activity == SHOWN_AS_MODAL || activity == DECLINED);
}

void CountRace(Call& call, const FinishedRace& race, Json& answer) {
  if (!HasFinishedTutorial(call) || race.event) return;
  // The query returns the total with this race included. A win adds 0 and does not reset it, so
  // the losses need not be in a row.
  const int losses = *call.db.Value(R"(INSERT INTO offer_progress (id_user, races, losses) VALUES (?, 1, ?)
      ON CONFLICT DO UPDATE SET races = races + 1, losses = losses + excluded.losses RETURNING losses)",
                                    call.user, race.won ? 0 : 1);
  const Holding card = HoldingOf(call, RewardType::Cards, race.card.id);
  // The offer follows a loss with a card that can still rise but lacks the copies for it. The
  // count is kept when the card does not qualify: with a limit of 3, a third loss with a card at
  // its last level gives nothing, but a fourth with a suitable card does.
  if (race.won || losses < Rules(call, "losses_per_level_up_offer") || card.AtLastLevel() ||
      card.HasCopiesToUpgrade())
    return;
  call.db.Run("UPDATE offer_progress SET losses = 0, id_card = ?, ends_at = ? WHERE id_user = ?",
              card.item->id, call.now + HOUR, call.user);
  answer["ingame_offer"] = true;
}

Json LevelUpOffer(Call& call) {
  const Json offered = call.db.Row(
      "SELECT id_card, ends_at FROM offer_progress WHERE id_user = ? AND ends_at > ?", call.user, call.now);
  if (offered.is_null()) return Json::array();
  const Holding card = HoldingOf(call, RewardType::Cards, offered.at("id_card"));
  // The card may have reached its last level since the offer was made.
  if (card.AtLastLevel()) return Json::array();
  // The product name carries the card's current level, such as "cards_level_up_4".
  return ListOf(
      {{"id_offer", LEVEL_UP_OFFER_ID},
       {"id_content", card.item->id},
       {"end_time", offered.at("ends_at")},
       {"payment_mobile_packes", std::string(LEVEL_UP_PRODUCT) + std::to_string(card.item->level)}});
}

bool DeliverLevelUp(Account& account) {
  const auto id = account.db.Value("SELECT id_card FROM offer_progress WHERE id_user = ?", account.user);
  // The end time is not consulted here, so a purchase that arrives after the hour still raises the
  // card.
  if (!id || HoldingOf(account, RewardType::Cards, *id).AtLastLevel()) return false;
  RaiseLevel(account, HoldingOf(account, RewardType::Cards, *id));
  // Ends the offer at once, since LevelUpOffer needs an end time in the future.
  account.db.Run("UPDATE offer_progress SET ends_at = 0 WHERE id_user = ?", account.user);
  return true;
}

}  // namespace

std::optional<std::string> DeliverOffer(Account& account, const std::string& product) {
  // Only the prefix is compared: the card comes from the player's row and not from the product. An
  // empty text means delivered without a chest, while nullopt means not delivered, which makes the
  // purchase fail with an error.
  if (product.starts_with(LEVEL_UP_PRODUCT))
    return DeliverLevelUp(account) ? std::optional<std::string>("") : std::nullopt;
  for (const Json& offerTemplate : Rules(account, "offers")) {
    for (const Json& offer : offerTemplate.at("offers")) {
      if (offer.at("product") != product) continue;
      if (product == NO_ADS_PRODUCT) RemoveInterstitials(account);
      Grant(account, {.reward = RewardType::Gems, .amount = offer.at("gems")});
      Grant(account, {.reward = RewardType::Money, .amount = offer.at("coins")});
      return offer.at("chest") > 0 ? GrantChest(account, offer.at("chest").get<int>()) : "";
    }
  }
  return std::nullopt;
}

void AddOffers(Features& features) {
  features.Tables(R"(CREATE TABLE IF NOT EXISTS offers (
      id_user INTEGER REFERENCES users, id INTEGER, ends_at INTEGER, show_modal INTEGER, hidden_until INTEGER,
      PRIMARY KEY (id_user, id)))");
  // The card and the time are those of the latest level-up offer.
  features.Tables(R"(CREATE TABLE IF NOT EXISTS offer_progress (
      id_user INTEGER PRIMARY KEY REFERENCES users, races INTEGER, losses INTEGER, id_card INTEGER, ends_at INTEGER))");
  features.Operation("offer", ListOffers);
  features.Operation("updateOfferActivity", RecordActivity);
  features.Operation("ingame_offer", LevelUpOffer);
  features.raceFinished += CountRace;
}

}  // namespace local_server
