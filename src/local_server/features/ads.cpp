/*
 * Gives out a hash when an ad starts, trades it for a reward when the ad ends, and keeps whether
 * the player has bought an end to full-screen ads. StartAd and EndAd both read the call through
 * ReadPurpose, so they agree on destination, item and form of answer. What the reward is lies with
 * the handler that a feature has put in `adRewards` for the destination.
 */
#include "local_server/features/ads.h"

#include "local_server/core/features.h"
#include "local_server/core/secrets.h"
#include "local_server/features/tutorial.h"

namespace local_server {
namespace {

/// The variant in which chests follow `definition_adMob_speedUp_chest`.
constexpr const char* AD_VARIANT = "C";
// Separate bits of one profile field, so that they can be combined with OR.
constexpr int INTERSTITIALS_ENABLED = 1;
constexpr int NO_ADS_OFFER_CREATED = 2;

/// What an ad is watched for.
struct AdPurpose {
  // Both the key into `adRewards` and part of the key of `started_ads`.
  std::string destination;
  int item = 0;
  /// The chest and free-coins forms answer 1 or 0, the others true or false.
  bool answersNumber = false;

  Json Verdict(bool granted) const { return answersNumber ? Json(granted ? 1 : 0) : Json(granted); }
};

// The action's ending is tested first, and a call without a destination is for a chest. So
// "startPremium" gives Premium with item 0, and "start" with `id_chests` 7 gives Chests with item
// 7.
AdPurpose ReadPurpose(const Call& call) {
  if (call.Text("action").ends_with("Premium")) return {"Premium", 0, true};
  if (const auto destination = call.OptionalText("destination")) return {*destination, call.Int("id_item")};
  return {"Chests", call.Int("id_chests"), true};
}

/// A player watches one ad at a time, so a start replaces the last one of its kind.
Json StartAd(Call& call) {
  const AdPurpose purpose = ReadPurpose(call);
  // Only destinations with a handler get a row, which is what lets EndAd look the handler up with
  // `at`.
  if (!call.features.adRewards.contains(purpose.destination))
    return {{"result", purpose.Verdict(false)}, {"hash", ""}};
  const std::string hash = NewSecret();
  call.db.Run("REPLACE INTO started_ads VALUES (?, ?, ?, ?)", call.user, purpose.destination, purpose.item,
              hash);
  return {{"result", purpose.Verdict(true)}, {"hash", hash}};
}

// The delete is check and use in one: account, destination, item and hash must all match, and the
// same hash finds no row a second time. The handler may still refuse the reward, and the started
// ad is used up even then.
Json EndAd(Call& call) {
  const AdPurpose purpose = ReadPurpose(call);
  const bool wasStarted =
      call.db.Run("DELETE FROM started_ads WHERE id_user = ? AND destination = ? AND item = ? AND hash = ?",
                  call.user, purpose.destination, purpose.item, call.OptionalText("hash").value_or("")) > 0;
  const std::optional<Json> reward =
      wasStarted ? call.features.adRewards.at(purpose.destination)(call, purpose.item) : std::nullopt;
  Json answer{{"result", purpose.Verdict(reward.has_value())}, {"hash", ""}, {"next_video", false}};
  // Merged last, so a handler's fields replace the defaults above. An empty object leaves them as
  // they are and still counts as granted.
  if (reward) answer.update(*reward);
  return answer;
}

Json AddOffer(Call& call) {
  if (call.Text("payment_mobile_packes") != NO_ADS_PRODUCT) return Result(false);
  // IGNORE keeps a row that is already there, so asking again cannot turn a bought 1 back into 0.
  call.db.Run("INSERT OR IGNORE INTO no_ads_offers VALUES (?, 0)", call.user);
  return Result(true);
}

/// Nothing until the offer is made.
std::optional<int> HasBoughtNoAds(Account& account) {
  return account.db.Value("SELECT bought FROM no_ads_offers WHERE id_user = ?", account.user);
}

void DescribeAds(Account& account, Json& profile) {
  const std::optional<int> bought = HasBoughtNoAds(account);
  const bool enabled = HasFinishedTutorial(account) && bought != 1;
  profile["videoAdsVariant"] = AD_VARIANT;
  // `bought` is tested for being present, not for its value, so a stored 0 also sets the offer
  // bit. After the tutorial the field is 1 without an offer, 3 with one and 2 once bought; before
  // the tutorial it is 0 or 2.
  profile["interstitial_ads"] = (enabled ? INTERSTITIALS_ENABLED : 0) | (bought ? NO_ADS_OFFER_CREATED : 0);
}

}  // namespace

// False as well when no offer was made, since an empty optional does not equal 0.
bool IsNoAdsOnOffer(Account& account) {
  return HasBoughtNoAds(account) == 0;
}

// REPLACE also makes the row for a player who was never made the offer.
void RemoveInterstitials(Account& account) {
  account.db.Run("REPLACE INTO no_ads_offers VALUES (?, 1)", account.user);
}

void AddAds(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS started_ads (
      id_user INTEGER REFERENCES users, destination TEXT, item INTEGER, hash TEXT, PRIMARY KEY (id_user, destination));
    CREATE TABLE IF NOT EXISTS no_ads_offers (id_user INTEGER PRIMARY KEY REFERENCES users, bought INTEGER))");
  for (const char* action : {"start", "startPremium"})
    features.Operation("videoAds", {"action", action}, StartAd);
  for (const char* action : {"end", "endPremium"}) features.Operation("videoAds", {"action", action}, EndAd);
  features.Operation("add_offer", AddOffer);
  features.describeProfile += DescribeAds;
}

}  // namespace local_server
