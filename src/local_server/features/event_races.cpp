// Racing in an event: attempts, modifiers and their upgrade, and the result.

#include "local_server/core/features.h"
#include "local_server/features/collection.h"
#include "local_server/features/event_schedule.h"
#include "local_server/features/races.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

// The `action` that marks a run as ranked, both at its start and in its result.
constexpr int RANKED_RUN = 1;
// The timed upgrade without which the right modifier pays nothing.
constexpr int SECOND_SLOT_UPGRADE = 2;

/// The modifiers that pay something. The others act in the race.
enum class Modifier { BonusCards = 2, BonusGems = 3, BonusCoins = 4, FreeAttempt = 6 };

// True only for a player who has joined, and only before the event ends. An unknown id throws.
bool IsRacing(Account& account, int event) {
  return StatusOf(account, EventById(account, event)) == EventStatus::Joined;
}

void AddAttempt(Account& account, int event) {
  account.db.Run("UPDATE event_entries SET attempts = attempts + 1 WHERE id_user = ? AND id_event = ?",
                 account.user, event);
}

Json BuyAttempt(Call& call) {
  const int event = call.Int("id_event");
  // Gems are spent last, so a player who is not racing is not charged.
  if (!IsRacing(call, event) || !SpendGems(call, EventDefinition(call).at("new_attempt_fee")))
    return Result(false);
  AddAttempt(call, event);
  return Result(true);
}

std::optional<Json> GrantAttemptForAd(Account& account, int event) {
  // The update tests and takes an ad attempt in one step; no changed row means that none was left.
  // `IsRacing` comes first so that none is used up outside the event.
  if (!IsRacing(account, event) || !account.db.Run(R"(UPDATE event_entries SET ad_attempts = ad_attempts - 1
                         WHERE id_user = ? AND id_event = ? AND ad_attempts > 0)",
                                                   account.user, event)) {
    return std::nullopt;
  }
  AddAttempt(account, event);
  return Json::object();
}

/// A restart begins the next run before the old one is reported, so unreported runs are counted.
Json BeginRun(Call& call) {
  const int event = call.Int("id_event");
  if (!IsRacing(call, event)) return Result(false);
  // Any other action starts an unranked run. It costs no attempt, and clearing both fields keeps
  // it from being ranked or paid for modifiers.
  if (call.Int("action") != RANKED_RUN) {
    call.db.Run(
        "UPDATE event_entries SET in_ranked_run = 0, unreported_runs = 0 WHERE id_user = ? AND id_event = ?",
        call.user, event);
    return Result(true);
  }
  // Changes no row, and so gives false, when no attempts are left. With 2 attempts, a start and a
  // restart leave 0 attempts and 2 unreported runs, so modifiers can be paid for both.
  return Result(call.db.Run(R"(UPDATE event_entries
                               SET attempts = attempts - 1, in_ranked_run = 1, unreported_runs = unreported_runs + 1
                               WHERE id_user = ? AND id_event = ? AND attempts > 0)",
                            call.user, event) > 0);
}

void RankRun(Call& call, const FinishedRace& race, Json& /*answer*/) {
  if (!race.event) return;
  const Event event = EventById(call, *race.event);
  const EventStatus status = StatusOf(call, event);
  // `Open` means that the player has no entry. The track and the card must fit the event too.
  if (status == EventStatus::Open || race.track.id != event.track->id || !event.Admits(race.card)) {
    throw RequestError("The race does not belong to this event");
  }
  // A result during the cooldown still counts, so a run begun just before the end is not lost.
  // After the cooldown it is ignored without an error.
  if (call.OptionalInt("action") != RANKED_RUN || status == EventStatus::Completed) return;
  // `IFNULL` lets the first time stand as the best; later, with a best of 5200, a run of 5321
  // changes nothing. Clearing `in_ranked_run` lets each ranked start count once.
  call.db.Run(R"(UPDATE event_entries SET best_time = MIN(IFNULL(best_time, ?1), ?1), in_ranked_run = 0
                 WHERE id_user = ?2 AND id_event = ?3 AND in_ranked_run)",
              race.run.time, call.user, event.id);
}

// Expired upgrades stay in the table and are filtered out here, so other code should ask through
// this and not read the rows directly.
Json ActiveUpgrades(Account& account) {
  return account.db.Rows("SELECT * FROM timed_upgrades WHERE id_user = ? AND end_time > ?", account.user,
                         account.now);
}

bool HasUpgrade(Account& account, int id) {
  return std::ranges::any_of(ActiveUpgrades(account),
                             [id](const Json& upgrade) { return upgrade.at("id") == id; });
}

Json BuyUpgrade(Call& call) {
  const int id = call.Int("id");
  const Json* row = call.world.FindRow("definition_upgrades", {{"id", id}});
  if (!row) return Result(false);
  // A game that failed to read its upgrades asks for one that is paid already.
  if (HasUpgrade(call, id)) return Result(true);
  if (!SpendGems(call, row->at("price"))) return Result(false);
  // Replaces an expired row of the same upgrade. The new time runs from now; an active one never
  // gets here, so nothing is extended.
  call.db.Run("REPLACE INTO timed_upgrades VALUES (?, ?, ?, ?)", call.user, id, row->at("value"),
              call.now + row->at("duration").get<Seconds>());
  return Result(true);
}

// An entry is enough, even after the event has ended. Only the fee is settled here.
Json BuyReroll(Call& call) {
  const bool hasEntered = !EntryOf(call, EventById(call, call.Int("id"))).is_null();
  return Result(hasEntered && SpendGems(call, EventSetting(call, "reroll_fee")));
}

std::optional<Json> GrantRerollForAd(Account& account, int event) {
  // Returns the number left after this one: from 2 it gives 1 and a further video is offered, from
  // 1 it gives 0 and none is. At 0 no row matches and nothing is granted.
  const auto left = account.db.Value(R"(UPDATE event_entries SET ad_rerolls = ad_rerolls - 1
                                        WHERE id_user = ? AND id_event = ? AND ad_rerolls > 0 RETURNING ad_rerolls)",
                                     account.user, event);
  if (!left) return std::nullopt;
  return Json{{"next_video", *left > 0}};
}

/// Credits what a modifier pays, and adds what can be shown as a card to `shown`.
void PayModifier(Call& call, int type, int tier, std::vector<Reward>& shown) {
  const Json* row = call.world.FindRow("definition_event_modifier", {{"type", type}, {"tier", tier}});
  if (!row) return;
  const int amount = row->at("effect_value");
  // Any number can be cast to the enum, so types that are not listed there reach the default.
  switch (Modifier{type}) {
    case Modifier::FreeAttempt:
      // Returns before the `Grant` below, as an attempt is no reward and adds nothing to `shown`.
      return AddAttempt(call, call.Int("id_event"));
    case Modifier::BonusCards: {
      const Holding card = HoldingOf(call, RewardType::Cards, call.Int("id_card"));
      if (!card.Owned()) throw RequestError("The player does not own this card");
      // The id of the current level's row, whichever level's id the game sent.
      shown.push_back({RewardType::Cards, card.item->id, amount});
      break;
    }
    case Modifier::BonusGems:
      shown.push_back({RewardType::Gems, 0, amount});
      break;
    case Modifier::BonusCoins:
      shown.push_back({RewardType::Money, 0, amount});
      break;
    default:
      // Must not fall through to `Grant`: `shown` may be empty, or end with the other modifier's
      // reward, which would then be paid again.
      return;
  }
  Grant(call, shown.back());
}

Json PayModifiers(Call& call) {
  std::vector<Reward> shown;
  // Each payment uses up one run that `BeginRun` counted. Without one the answer is an empty list.
  if (!call.db.Run(R"(UPDATE event_entries SET unreported_runs = unreported_runs - 1
                      WHERE id_user = ? AND id_event = ? AND unreported_runs > 0)",
                   call.user, call.Int("id_event"))) {
    return shown;
  }
  const int left = call.Int("modifier_left_type");
  const int right = call.Int("modifier_right_type");
  PayModifier(call, left, call.Int("modifier_left_tier"), shown);
  // The same type in both slots pays once, at the left tier.
  if (right != left && HasUpgrade(call, SECOND_SLOT_UPGRADE))
    PayModifier(call, right, call.Int("modifier_right_tier"), shown);
  return shown;
}

}  // namespace

void AddEventRaces(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS timed_upgrades (
      id_user INTEGER REFERENCES users, id INTEGER, value REAL, end_time INTEGER, PRIMARY KEY (id_user, id)))");
  features.Operation("buy_event_attempt", BuyAttempt);
  features.Operation("use_event_attempt", BeginRun);
  features.Operation("event_modifiers_rewards", PayModifiers);
  features.Operation("ingame_upgrade", [](Call& call) { return ActiveUpgrades(call); });
  features.Operation("action_buy", {"action", "UpgradeBuy"}, BuyUpgrade);
  features.Operation("action_buy", {"action", "EventModifier"}, BuyReroll);
  // The key holds a single backslash, which is escaped here.
  features.adRewards["Events\\Event"] = GrantAttemptForAd;
  features.adRewards["Events\\EventModifiers"] = GrantRerollForAd;
  features.raceFinished += RankRun;
}

}  // namespace local_server
