// The list of events, their tables, joining and the final reward.

#include <fmt/format.h>

#include "local_server/core/features.h"
#include "local_server/features/chests.h"
#include "local_server/features/collection.h"
#include "local_server/features/event_schedule.h"
#include "local_server/features/wallet.h"
#include "local_server/world/race_time.h"

namespace local_server {
namespace {

enum class RuleType { None = 0, Tier = 3 };
enum class Currency { Free, Coins, Gems };
constexpr int EQUAL = 2;

/// Those that the player has entered and not claimed, and then those that are open to them.
std::vector<Event> EventsOf(Account& account) {
  // Entered events come from their rows and not from RunningEvents, so one stays listed for as
  // long as its row exists, and ClaimReward is what deletes it.
  std::vector<Event> events;
  // A locked player gets an empty list, which also makes Join refuse and CountNews leave early, as
  // both start from this list.
  if (!HasUnlocked(account, "events")) return events;
  for (const Json& entry :
       account.db.Rows("SELECT id_event FROM event_entries WHERE id_user = ?", account.user)) {
    events.push_back(EventById(account, entry.at("id_event")));
  }
  for (const Event& event : RunningEvents(account)) {
    if (StatusOf(account, event) == EventStatus::Open) events.push_back(event);
  }
  return events;
}

// Both the is_joinable flag and the check in Join come from here, so what is shown and what is
// accepted agree.
bool HasCardFor(Account& account, const Event& event) {
  return std::ranges::any_of(UnlockedItems(account), [&](const Holding& held) {
    return held.item->kind == RewardType::Cards && held.Owned() && event.Admits(*held.item);
  });
}

/// How many rivals stand above the player, who wins ties. All of them while the player has no time.
int RivalsAhead(const std::vector<Event::Rival>& rivals, const Json& entry) {
  // The comparison is strict, so an equal time does not count as ahead. With rivals at 900, 1000
  // and 1100 and a best time of 1000, only the first counts and the player is second.
  const Json& best = entry.at("best_time");
  return static_cast<int>(std::ranges::count_if(
      rivals, [&](const Event::Rival& rival) { return best.is_null() || best > rival.run.time; }));
}

// Empty both without an entry and with an entry that has no time yet.
std::optional<int> PositionOf(Account& account, const Event& event) {
  const Json entry = EntryOf(account, event);
  if (entry.is_null() || entry.at("best_time").is_null()) return std::nullopt;
  return RivalsAhead(RivalsOf(account, event), entry) + 1;
}

// Null when the player has not entered the event.
Json DescribeDetail(Account& account, const Event& event) {
  const Json entry = EntryOf(account, event);
  if (entry.is_null()) return {};
  const std::vector<Event::Rival> rivals = RivalsOf(account, event);
  const int ahead = RivalsAhead(rivals, entry);

  Json players = Json::array();
  for (const auto& [person, run] : rivals) {
    players.push_back(
        {{"name", person.name}, {"country", person.country}, {"finalTime", FormatRaceTime(run.time)}});
  }
  const int ownTime = entry.at("best_time").is_null() ? 0 : entry.at("best_time").get<int>();
  // The index is the number of rivals ahead, which puts the row in its place as long as RivalsOf
  // gives the fastest first. A player without a time has all rivals ahead, so the row goes last,
  // with 0 as its time.
  players.insert(players.begin() + ahead,
                 Json{{"name", ""}, {"country", ""}, {"finalTime", FormatRaceTime(ownTime)}});

  // The leader races the runner-up.
  const Event::Rival& next = rivals.at(std::max(ahead - 1, 0));
  return {{"player_attempt", entry.at("attempts")},
          {"video_attempt", entry.at("ad_attempts")},
          {"video_modifier_attempt", entry.at("ad_rerolls")},
          {"reroll_fee", EventSetting(account, "reroll_fee")},
          {"current_opponent", DescribeOpponent(next.person, next.run, event.track->opponentCard)},
          {"players", players}};
}

Json Describe(Account& account, const Event& event) {
  // Tier 0 means that no rule applies. Tier 2, for example, is sent as type 3, sign 2 and value 2.
  const RuleType rule = event.tier == 0 ? RuleType::None : RuleType::Tier;
  return {{"id_event", event.id},
          {"event_name", event.name},
          {"end_time", event.end},
          {"id_track", event.track->id},
          {"type_event", Event::TYPE},
          {"status", StatusOf(account, event)},
          {"is_joinable", HasCardFor(account, event)},
          {"image_url", ""},
          {"rules", ListOf({{"type", rule}, {"sign", EQUAL}, {"value", event.tier}})}};
}

Json ListEvents(Call& call) {
  Json list = Json::array();
  for (const Event& event : EventsOf(call)) list.push_back(Describe(call, event));
  // Remembers the day of this look, which CountNews compares with today. An empty list leaves no
  // mark, so the badge for the first events is still to come.
  if (!list.empty()) call.db.Run("REPLACE INTO events_seen VALUES (?, ?)", call.user, call.now / DAY);
  return list;
}

Json ListStates(Call& call) {
  const std::string ids = call.OptionalText("id_events").value_or("");
  Json list = Json::array();
  for (const Event& event : EventsOf(call)) {
    // Commas around both sides make whole ids match: 1 is not found in ",11,12,", but 11 is.
    // Without ids nothing is filtered out.
    if (!ids.empty() && fmt::format(",{},", ids).find(fmt::format(",{},", event.id)) == std::string::npos)
      continue;
    list.push_back(Describe(call, event));
    list.back().update(
        {{"position", OrNull(PositionOf(call, event))}, {"event_detail", DescribeDetail(call, event)}});
  }
  return list;
}

bool PayEntryFee(Account& account) {
  const Json& definition = EventDefinition(account);
  // The currency is stored as a number in the order of the enum: 0 is free, 1 takes coins and any
  // other value takes gems.
  const int fee = definition.at("entry_fee");
  const Currency currency = definition.at("currency");
  return currency == Currency::Free ||
         (currency == Currency::Coins ? SpendCoins(account, fee) : SpendGems(account, fee));
}

Json Join(Call& call) {
  const std::vector<Event> events = EventsOf(call);
  const auto event = std::ranges::find(events, call.Int("id_event"), &Event::id);
  // Payment is the last condition because it has a side effect: a player who fails an earlier
  // check is not charged.
  if (event == events.end() || StatusOf(call, *event) != EventStatus::Open || !HasCardFor(call, *event) ||
      !PayEntryFee(call)) {
    return Result(false);
  }
  // The best_time column is left out and so stays null, which the code above reads as no time yet.
  // The allowances are copied into the entry, to be counted there for this player.
  call.db.Run(
      "INSERT INTO event_entries (id_user, id_event, attempts, ad_attempts, ad_rerolls) VALUES (?, ?, ?, ?, "
      "?)",
      call.user, event->id, EventSetting(call, "attempts"), EventSetting(call, "attempts_for_ads"),
      EventSetting(call, "rerolls_for_ads"));
  return Result(true);
}

/// One chest that holds all that the place pays, with one stack of each currency.
std::vector<Reward> PrizeFor(Account& account, int position) {
  std::vector<Reward> prize;
  // Merges by type and item: 100 coins from one row and 50 from a rolled chest become one stack of
  // 150.
  const auto add = [&prize](const Reward& reward) {
    const auto stack = std::ranges::find_if(prize, [&](const Reward& held) {
      return held.reward == reward.reward && held.id_item == reward.id_item;
    });
    stack == prize.end() ? prize.push_back(reward) : void(stack->amount += reward.amount);
  };
  for (const Json& row : account.world.Rows("definition_event_reward")) {
    if (row.at("type_event") != Event::TYPE || row.at("position") != position) continue;
    const Reward reward{row.at("type_item"), row.at("id_item"), row.at("amount")};
    // A chest among the rewards is rolled at once and its loot is poured into the prize. It still
    // counts as opened, so the listeners of chestOpened are told.
    if (reward.reward == RewardType::Chests) {
      std::ranges::for_each(RollLoot(account, reward.id_item), add);
      account.features.chestOpened(account, reward.id_item);
    } else {
      add(reward);
    }
  }
  return prize;
}

Json ClaimReward(Call& call) {
  const Event event = EventById(call, call.Int("id_event"));
  if (StatusOf(call, event) != EventStatus::Completed) return Result(false);
  // The position must be read before the entry is deleted, since it is worked out from that entry.
  // A player who never set a time still gets a true result, with no rewards, and the entry goes
  // all the same.
  const std::optional<int> position = PositionOf(call, event);
  call.db.Run("DELETE FROM event_entries WHERE id_user = ? AND id_event = ?", call.user, event.id);
  return {{"result", true},
          {"chest_rewards",
           position ? ChestContents(call, GrantChest(call, PrizeFor(call, *position))) : Json::array()}};
}

void CountNews(Account& account, std::map<Badge, int>& counts) {
  const std::vector<Event> events = EventsOf(account);
  if (events.empty()) return;
  for (const Event& event : events)
    counts[Badge::Events] += StatusOf(account, event) == EventStatus::Completed;
  const auto lastSeen = account.db.Value("SELECT day FROM events_seen WHERE id_user = ?", account.user);
  // An empty lastSeen also differs from today. A player who never opened the list gets
  // EventsUnlocked, one who last looked on an earlier day gets NewEvent, and one who looked today
  // gets neither.
  if (lastSeen != account.now / DAY) counts[lastSeen ? Badge::NewEvent : Badge::EventsUnlocked] = 1;
}

}  // namespace

void AddEvents(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS event_entries (
      id_user INTEGER REFERENCES users, id_event INTEGER, attempts INTEGER, ad_attempts INTEGER, ad_rerolls INTEGER,
      best_time INTEGER, in_ranked_run INTEGER DEFAULT 0, unreported_runs INTEGER DEFAULT 0,
      PRIMARY KEY (id_user, id_event));
    CREATE TABLE IF NOT EXISTS events_seen (id_user INTEGER PRIMARY KEY REFERENCES users, day INTEGER))");
  features.Operation("get_events", ListEvents);
  features.Operation("events_dynamic_data", ListStates);
  features.Operation("event_detail",
                     [](Call& call) { return DescribeDetail(call, EventById(call, call.Int("id_event"))); });
  features.Operation("join_event", Join);
  features.Operation("event_reward_take", ClaimReward);
  // The badge count joins the handlers that other features add to the same hook.
  features.countBadges += CountNews;
}

}  // namespace local_server
