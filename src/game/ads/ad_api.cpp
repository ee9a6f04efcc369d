/*
 * Talks to the server about rewards for watched video ads. Most rewards take two calls: a start
 * call returns a hash, and the confirm call sends it back and returns the verdict. Both kinds go
 * to the same `videoAds` mutation and are told apart by `action`. The readers turn an unreadable
 * answer into a fallback value, logging the error, so callers have to check for those values as
 * well as for a refusal.
 */
#include "game/ads/ad_api.h"

#include "game/prelude.h"
#include "game/server/server_api.h"

namespace game::ServerApi {
namespace {

constexpr const char* FIELD = "videoAds";
// Comes back in place of a hash, as an ordinary string, so a caller has to compare with it before
// going on to confirm.
constexpr const char* UNREADABLE_HASH = "error";
constexpr int UNREADABLE_RESULT = -1;
constexpr const char* NO_ADS_PRODUCT = "qv_interstitial_ads";
constexpr const char* DAILY_DEALS = "DailyDeals";
constexpr const char* EVENT_MODIFIERS = "Events\\EventModifiers";

// This form passes through `fmt::format`, so its braces are doubled and the single `{}` takes the
// list of answer fields. The other forms are sent as they stand, with plain braces.
constexpr const char* CHEST_FORM =
    "mutation videoAds($id_user: Int, $action: String, $sec_token: String, $id_chests: Int, $hash: String) "
    "{{\n"
    "  videoAds(id_user: $id_user, action: $action, sec_token: $sec_token, id_chests: $id_chests, hash: "
    "$hash) {{\n"
    "    {}\n"
    "  }}\n"
    "}}";

constexpr const char* PREMIUM_START_FORM =
    "mutation ads($id_user: Int, $action: String, $sec_token: String)  {\n"
    "  videoAds(action: $action, id_user: $id_user, sec_token: $sec_token) {\n"
    "    result\n"
    "    hash\n"
    "  }\n"
    "}";

constexpr const char* PREMIUM_END_FORM =
    "mutation ads2($id_user: Int, $action: String, $sec_token: String, $hash: String)  {\n"
    "  videoAds(action: $action, id_user: $id_user, hash: $hash, sec_token: $sec_token) {\n"
    "    result\n"
    "    hash\n"
    "  }\n"
    "}";

// Serves both steps. The start call leaves `$hash` out, which GraphQL allows because the variable
// is declared without an exclamation mark.
constexpr const char* ITEM_FORM =
    "mutation videoAds($id_user: Int, $id_item: Int, $sec_token: String, $destination: String, $hash: "
    "String, "
    "$action: String) {\n"
    "  videoAds(id_user: $id_user, id_item: $id_item, sec_token: $sec_token destination: $destination, "
    "hash: $hash, action: $action) {\n"
    "    hash\n"
    "    result\n"
    "  }\n"
    "}";

constexpr const char* ADD_OFFER_FORM =
    R"(mutation add_offer ($id_user: Int, $payment_mobile_packes: String, $sec_token: String)
                      {
                          add_offer (id_user: $id_user,payment_mobile_packes: $payment_mobile_packes, sec_token: $sec_token)
                          {
                              result
                          }
                      })";

GraphQLRequest ItemStart(int item, const char* destination) {
  return Document(ITEM_FORM,
                  {User(), {"id_item", item}, Token(), {"destination", destination}, {"action", "start"}});
}

GraphQLRequest ItemEnd(int item, const char* destination, const std::string& hash) {
  return Document(
      ITEM_FORM,
      {User(), {"id_item", item}, Token(), {"destination", destination}, {"hash", hash}, {"action", "end"}});
}

// Start and confirm both derive the destination here, so the same `isSkier` names the same one in
// the two calls.
const char* UpgradeDestination(bool isSkier) {
  return isSkier ? "Cards" : "Skill";
}

/// Hands `data.field` to `read`. A reward may have been granted although its answer also carries errors.
template <class T, class Reader>
T ReadDespiteErrors(const GraphQLResponse& response, std::string_view field, T fallback, Reader read) try {
  // Only logs; reading goes on, and the fallback is used only if the reading itself throws a
  // `JsonError`.
  if (!response.IsUsable()) LogErrors(response);
  return read(response.data[field]);
} catch (const JsonError& error) {
  Log::Error("{}", error.what());
  return fallback;
}

std::string ReadStartHash(const GraphQLResponse& response, std::string_view kind) {
  // The type is spelled out because the fallback is a `const char*`, from which `T` would
  // otherwise be deduced.
  return ReadDespiteErrors<std::string>(response, FIELD, UNREADABLE_HASH, [kind](const JsonValue& answer) {
    const std::string hash = answer["hash"].ToText();
    Log::Info("{} server response: result = {}, hash = {}", kind, answer["result"].Dump(), hash);
    return hash;
  });
}

template <class T>
T ReadVerdict(const GraphQLResponse& response, std::string_view field, std::string_view kind, T fallback) {
  // `T` follows from the fallback: the chest and premium calls read a number, and `AddNoAdsOffer`
  // reads a bool.
  return ReadDespiteErrors(response, field, fallback, [kind](const JsonValue& answer) {
    const T result = FromJson<T>(answer["result"]);
    Log::Info("{} server response: result = {}", kind, result);
    return result;
  });
}

ActionBuyData ReadOutcome(const JsonValue& answer) {
  return {.result = answer["result"].ToBool(), .hash = answer["hash"].ToText()};
}

ActionBuyData ProcessConfirmDailyDealAdResponse(const GraphQLResponse& response) {
  // An unreadable answer gives a default `ActionBuyData`, so the caller gets no sign of the
  // failure beyond the log.
  return ReadDespiteErrors(response, FIELD, ActionBuyData(), [](const JsonValue& answer) {
    const ActionBuyData outcome = ReadOutcome(answer);
    Log::Info("DailyDealAd server response: result = {}", outcome.result);
    return outcome;
  });
}

bool ProcessConfirmUpgradeAdResponse(const GraphQLResponse& response) {
  return ReadDespiteErrors(response, FIELD, false, [](const JsonValue& answer) {
    const ActionBuyData outcome = ReadOutcome(answer);
    Log::Info("Upgrade confirm server response: result = {}, hash = {}", outcome.result, outcome.hash);
    // The hash is read for the log alone; callers learn only the verdict.
    return outcome.result;
  });
}

/// Keeps what it had read before a failure.
AdData ProcessRerollAdResponse(const GraphQLResponse& response, bool checkNext) {
  AdData data;
  // Stricter than `ReadDespiteErrors`: an answer that fails the check is not read at all, and the
  // caller gets a default `AdData`.
  if (!Check(response)) return data;
  try {
    const JsonValue answer = response.data[FIELD];
    data.result = answer["result"].ToBool();
    data.hash = answer["hash"].ToText();
    // Only the confirm call asks the server for `next_video`, so only its answer is searched for
    // it. It is read last: if it fails, `result` and `hash` are already in `data` and are
    // returned.
    if (checkNext) data.next_video = answer["next_video"].ToBool();
  } catch (const JsonError& error) {
    Log::Error("{}", error.what());
  }
  return data;
}

PremiumVideoAdsData ProcessPremiumAdsDataResponse(const GraphQLResponse& response) {
  // Nothing is granted by this query, so an answer that fails the check is dropped instead of
  // being searched for a result.
  if (!Check(response)) return {};
  return ReadDespiteErrors(response, "premium_sections", PremiumVideoAdsData(),
                           [](const JsonValue& sections) {
                             // Both levels arrive as lists, and the first entry of each is the one
                             // used.
                             return FromJson<PremiumVideoAdsData>(sections.First()["video_Ads"].First());
                           });
}

}  // namespace

Task<std::string> SpeedUpChestWithAdAsync(int idChest) {
  // The chest is named by `id_chests`, unlike deals, upgrades and events, which go by `id_item`.
  const GraphQLRequest request = Document(fmt::format(CHEST_FORM, "hash result"),
                                          {User(), {"action", "start"}, {"id_chests", idChest}, Token()});
  co_return ReadStartHash(co_await MakeRequestAsync(request), "ChestsAd");
}

// Expects the hash from `SpeedUpChestWithAdAsync`. It is taken by value, so the coroutine owns its
// copy however long the caller's string lives. Returns the server's number, or -1 if the answer
// cannot be read.
Task<int> ConfirmChestAdRewardAsync(int idChest, std::string hash) {
  const GraphQLRequest request =
      Document(fmt::format(CHEST_FORM, "result"),
               {User(), {"action", "end"}, {"id_chests", idChest}, {"hash", hash}, Token()});
  co_return ReadVerdict(co_await MakeRequestAsync(request), FIELD, "ChestsAd", UNREADABLE_RESULT);
}

Task<std::string> StartPremiumAdAsync() {
  const GraphQLRequest request = Document(PREMIUM_START_FORM, {User(), {"action", "startPremium"}, Token()});
  co_return ReadStartHash(co_await MakeRequestAsync(request), "PremiumAd");
}

// Has no id to send: the action and the hash from `StartPremiumAdAsync` are all that mark out this
// ad.
Task<int> ConfirmPremiumAdAsync(std::string hash) {
  const GraphQLRequest request =
      Document(PREMIUM_END_FORM, {User(), {"action", "endPremium"}, {"hash", hash}, Token()});
  co_return ReadVerdict(co_await MakeRequestAsync(request), FIELD, "PremiumAd", UNREADABLE_RESULT);
}

Task<std::string> StartDailyDealAdAsync(int idDeal) {
  co_return ReadStartHash(co_await MakeRequestAsync(ItemStart(idDeal, DAILY_DEALS)), "DailyDealAd");
}

// Returns the whole outcome, with the hash from the answer, where the chest and premium calls
// return just a number.
Task<ActionBuyData> ConfirmDailyDealAdRequest(int idDeal, std::string hash) {
  co_return ProcessConfirmDailyDealAdResponse(co_await MakeRequestAsync(ItemEnd(idDeal, DAILY_DEALS, hash)));
}

Task<std::string> StartUpgradeAdAsync(int idUpgrade, bool isSkier) {
  const GraphQLRequest request = ItemStart(idUpgrade, UpgradeDestination(isSkier));
  co_return ReadStartHash(co_await MakeRequestAsync(request), "UpgradeAd request");
}

// False stands both for a refusal and for an answer that could not be read; the log tells them
// apart.
Task<bool> ConfirmUpgradeAdRequest(int idUpgrade, std::string hash, bool isSkier) {
  const GraphQLRequest request = ItemEnd(idUpgrade, UpgradeDestination(isSkier), hash);
  co_return ProcessConfirmUpgradeAdResponse(co_await MakeRequestAsync(request));
}

Task<AdData> StartRerollAdAsync(int eventId) {
  // Built from a `QuerySubSection` instead of a written form: the field, its arguments, then the
  // answer fields wanted.
  const QuerySubSection start{
      FIELD,
      {User(), {"id_item", eventId}, Token(), {"destination", EVENT_MODIFIERS}, {"action", "start"}},
      {"hash", "result"}};
  co_return ProcessRerollAdResponse(co_await MakeRequestAsync(Mutation(start)), /*checkNext=*/false);
}

Task<AdData> ConfirmRerollAdAsync(int eventId, std::string hash) {
  const QuerySubSection end{FIELD,
                            {User(),
                             {"id_item", eventId},
                             {"hash", hash},
                             Token(),
                             {"destination", EVENT_MODIFIERS},
                             {"action", "end"}},
                            {"hash", "result", "next_video"}};
  // `checkNext` has to agree with the answer fields listed above, where `next_video` is asked for.
  co_return ProcessRerollAdResponse(co_await MakeRequestAsync(Mutation(end)), /*checkNext=*/true);
}

// One function for any step of an event's ad: the caller names the action and the destination, and
// passes a hash if it has one.
Task<ActionBuyData> EventAdPayment(int id_event, std::string usage, std::string action,
                                   std::optional<std::string> hash) {
  const QuerySubSection payment{
      FIELD,
      {User(), Token(), {"id_item ", id_event}, {"destination", usage}, {"hash", hash}, {"action", action}},
      {"result", "hash"}};
  co_return Read<ActionBuyData>(co_await MakeRequestAsync(Mutation(payment)), FIELD);
}

Task<PremiumVideoAdsData> GetPremiumVideoAdsDataAsync(std::stop_token stop) {
  // Nested as a field of `premium_sections`, which carries the user and token, so it has no
  // arguments of its own.
  const QuerySubSection videoAds{"video_Ads", {}, {"status", "amount", "nextVideo"}};
  const QuerySubSection sections{"premium_sections", {User(), Token()}, {videoAds}};
  // Hands the caller's stop token to the request, which no other call here does.
  co_return ProcessPremiumAdsDataResponse(co_await MakeRequestAsync(Query(sections), {.soloCt = stop}));
}

Task<bool> AddNoAdsOffer() {
  const GraphQLRequest request =
      Document(ADD_OFFER_FORM, {User(), {"payment_mobile_packes", NO_ADS_PRODUCT}, Token()});
  // The fallback is false, so an answer that cannot be read counts as an offer not added.
  co_return ReadVerdict(co_await MakeRequestAsync(request), "add_offer", "Add offer", false);
}

}  // namespace game::ServerApi
