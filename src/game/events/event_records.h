#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/collection/chests/chest_reward.h"
#include "game/core/definitions/event_definitions.h"
#include "game/race_screens/ranking/ranking_api.h"

namespace game {

// The values of these are those of the wire.
enum class EventStatus { open = 1, joined, cooldown, completed };
enum class EventRaceType { real = 1, training };
enum class EventRulesType { none, id_card, id_skier, tier, type_skier, level };
enum class EventRuleSign { less, more, equal };

/// A condition on the cards that may race an event.
struct EventRules {
  EventRulesType type = EventRulesType::none;
  EventRuleSign sign = EventRuleSign::less;
  int value = 0;
  RECORD(type, sign, value)
};

/// What each final position pays.
using EventRewardTable = std::map<int, std::vector<DefinitionEventRewards>>;

/// A timed competition on one track. The list, its rows and the dialogs share one record.
struct EventData {
  int id_event = 0;
  EventStatus status{};
  EventTypes type_event = EventTypes::tutorial;
  std::string event_name;  ///< A text key.
  int end_time = 0;        ///< Unix seconds.
  int id_track = 0;
  /// The list replaces the server's verdict with its own.
  bool is_joinable = false;
  std::vector<EventRules> rules;
  RECORD(id_event, status, type_event, event_name, end_time, id_track, is_joinable, rules)

  /// The size and fees of its kind.
  DefinitionEvents definition;

  /// Looks up `definition`, which stays all zero for a kind without a row.
  void CompleteData();
  /// For the player's progress group.
  static EventRewardTable GetEventRewards(EventTypes eventType);
  bool IsTutorial() const { return type_event == EventTypes::tutorial; }
  /// Negative after the end.
  double SecondsLeft() const;
};

/// A row of an event's table. The player's own comes without a name.
struct EventPlayer {
  std::string name;
  std::string finalTime;
  std::string country;
  RECORD(name, finalTime, country)
};

/// The player's entry in an event.
struct EventDetail {
  int player_attempt = 0;
  /// Attempts, and rerolls of the modifiers, that may still be paid with an ad.
  int video_attempt = 0;
  int video_modifier_attempt = 0;
  int reroll_fee = 0;  ///< Gems.
  std::shared_ptr<MultiplayerOpponent> current_opponent;
  std::vector<EventPlayer> players;  ///< Best first.
  RECORD(player_attempt, video_attempt, video_modifier_attempt, reroll_fee, current_opponent, players)
};

/// Where the player stands in an event.
struct EventsDynamicData {
  int id_event = 0;
  EventStatus status{};
  bool is_joinable = false;
  /// None until the player has a result.
  std::optional<int> position;
  /// Null until the player has joined. Copies share it, so a bought attempt shows everywhere.
  std::shared_ptr<EventDetail> event_detail;
  RECORD(id_event, status, is_joinable, position, event_detail)

  /// Before the last race.
  std::optional<int> previousposition;
};

/// What the detail screen hands to the race.
struct EventRaceData {
  int event_id = 0;
  EventRaceType raceType = EventRaceType::real;
  int attemps = 0;
  int timeToEnd = 0;  ///< Unix seconds.
  std::shared_ptr<EventDetail> detailData;
};

struct EventResultData {
  bool result = false;
  ChestRewards chest_rewards;
  RECORD(result, chest_rewards)
};

/// A purchase that lasts for a time.
struct Upgrade {
  int id = 0;
  int end_time = 0;  ///< Unix seconds.
  RECORD(id, end_time)
};

/// The reward of an event, which the server has credited already.
class EventChest final : public IChest {
 public:
  void OpenChest() override;
};

namespace DataHolder {

/// The event race that is chosen, under way or just over.
inline EventRaceData currentEvent;

}  // namespace DataHolder
}  // namespace game
