#pragma once

#include "local_server/core/context.h"
#include "local_server/features/rivals.h"

namespace local_server {

enum class EventStatus { Open = 1, Joined, Cooldown, Completed };

/// A timed competition. It follows from its id alone, and each player meets its simulated rivals on their
/// own.
struct Event {
  struct Rival {
    Person person;
    Run run;
  };

  static constexpr int TYPE = 1;

  bool Admits(const Item& card) const {
    return card.discipline == track->discipline && (tier == 0 || card.tier == tier);
  }

  int id;
  std::string name;
  const Track* track;
  /// Of the cards that it admits; 0 for any.
  int tier;
  Seconds end;
};

/// A number of tables/events.yaml.
int EventSetting(const Context& context, const char* name);
/// The size and fees of events.
const Json& EventDefinition(const Context& context);

/// Throws for an id that no event has.
Event EventById(const Context& context, int id);
std::vector<Event> RunningEvents(const Context& context);
/// Fastest first.
std::vector<Event::Rival> RivalsOf(const Context& context, const Event& event);

/// The player's row of `event_entries`; null unless they have joined and not yet claimed.
Json EntryOf(Account& account, const Event& event);
EventStatus StatusOf(Account& account, const Event& event);

}  // namespace local_server
