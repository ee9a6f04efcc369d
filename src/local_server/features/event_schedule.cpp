/*
 * Works out events from the clock and the list of series, so no schedule is stored. An id encodes
 * the series and the running number within it, from which track, tier and end follow. Only a
 * player's entry comes from the database, and together with the time it decides the status.
 */
#include "local_server/features/event_schedule.h"

#include <algorithm>

namespace local_server {
namespace {

// An id is the running number times this, plus the index of the series: 123 is number 12 of series
// 3. Changing it would give stored ids another meaning.
constexpr int MAX_SERIES = 10;

const Json& AllSeries(const Context& context) {
  return context.world.File("events").at("series");
}

Seconds LengthOf(const Json& series) {
  return series.at("hours").get<Seconds>() * HOUR;
}

}  // namespace

int EventSetting(const Context& context, const char* name) {
  return context.world.File("events").at(name);
}

const Json& EventDefinition(const Context& context) {
  const Json* row = context.world.FindRow("definition_events", {{"type_event", Event::TYPE}});
  if (!row) throw RequestError("Events are not defined");
  return *row;
}

Event EventById(const Context& context, int id) {
  // With 4 series, 27 is refused because there is no series 7.
  if (id < 0 || id % MAX_SERIES >= std::ssize(AllSeries(context)))
    throw RequestError("There is no such event");
  const Json& series = AllSeries(context).at(id % MAX_SERIES);
  const Json& tracks = series.at("tracks");
  const int number = id / MAX_SERIES;
  // Tracks rotate: number 12 of 5 tracks takes index 2. Numbers count from time zero, so with 48
  // hours each, number 12 runs from hour 576 to hour 624.
  return {id, series.at("name"), &context.world.tracks.at(tracks.at(number % tracks.size())),
          series.at("tier"), (number + 1) * LengthOf(series)};
}

std::vector<Event> RunningEvents(const Context& context) {
  std::vector<Event> events;
  for (const Json& series : AllSeries(context)) {
    const Seconds number = context.now / LengthOf(series);
    // The size before the push is the index of this series.
    events.push_back(EventById(context, static_cast<int>(number * MAX_SERIES + std::ssize(events))));
  }
  return events;
}

std::vector<Event::Rival> RivalsOf(const Context& context, const Event& event) {
  Random random{event.id, event.track->id};
  // One place is the player's own.
  const int count = EventDefinition(context).at("num_players").get<int>() - 1;
  std::vector<Event::Rival> rivals;
  for (const Person& person : PickRivals(context.world, random, count)) {
    // Spreads skill evenly from 0 to just below 1: four rivals get 0, 0.25, 0.5 and 0.75.
    const double skill = static_cast<double>(rivals.size()) / count;
    rivals.push_back({person, RivalRun(*event.track, skill, random)});
  }
  std::ranges::stable_sort(rivals, {}, [](const Event::Rival& rival) { return rival.run.time; });
  return rivals;
}

Json EntryOf(Account& account, const Event& event) {
  return account.db.Row("SELECT * FROM event_entries WHERE id_user = ? AND id_event = ?", account.user,
                        event.id);
}

EventStatus StatusOf(Account& account, const Event& event) {
  // Without an entry the status is `Open` even after the end, so callers that need a running event
  // must check the time themselves.
  if (EntryOf(account, event).is_null()) return EventStatus::Open;
  if (account.now < event.end) return EventStatus::Joined;
  // With an end of 1000 and a cooldown of 300, 999 is `Joined`, 1000 to 1299 `Cooldown`, and 1300
  // `Completed`.
  return account.now < event.end + EventSetting(account, "cooldown_seconds") ? EventStatus::Cooldown
                                                                             : EventStatus::Completed;
}

}  // namespace local_server
