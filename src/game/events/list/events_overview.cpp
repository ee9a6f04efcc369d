/*
 * Keeps the list of events in step with the server and with what its rows report. UpdateEvents
 * fetches the events and makes rows for new ones, then starts UpdateDynamicData, which fetches
 * their states. ApplyState passes a state to its row or, when the status differs, has ChangeStatus
 * put a row of another kind in its place. Rows report through static events that are subscribed
 * while the list is enabled. These paths share `rows`, and a row may be replaced during a wait, so
 * it is looked up again by id afterwards.
 */
#include "game/events/list/events_overview.h"

#include <fmt/ranges.h>

#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/app_info.h"
#include "game/core/game_config.h"
#include "game/events/detail/event_detail_screen.h"
#include "game/events/event_api.h"
#include "game/events/event_utility.h"
#include "game/events/list/event_highlight.h"
#include "game/events/list/event_row.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

/// How far the list must be pulled down past its top to be refreshed.
constexpr float PULL_DISTANCE = 60;

/// Whether more than `interval` has passed since `last`, which then becomes now.
bool TakeTurn(double& last, float interval) {
  // A stamp of 0 lets the first call through. A refused call leaves the stamp alone, so frequent
  // asking does not delay the next turn: with an interval of 18, a call after 10 seconds is
  // refused and one after 19 is taken.
  if (WallClock::Seconds() - last <= interval) return false;
  last = WallClock::Seconds();
  return true;
}

bool IsJoinable(const EventData& event) {
  // One playable card is enough. ApplyRules has set isPlayable on the cards it returns, so it can
  // be dereferenced; an event whose track is missing yields no cards and is not joinable.
  return std::ranges::any_of(EventUtility::CardsFor(event),
                             [](const CardData& card) { return *card.isPlayable; });
}

}  // namespace

DESCRIBE(EventsOverview) {
  FIELDS(openRow, joinedRow, completedRow, joinDialog, maintenance, eventsHolder, loadingHolder, notLoaded,
         headerRibbon, championshipBanner, championshipText, scrollRect, eventDataTimer, dynamicDataTimer,
         scrollUpdateTimer);
  HANDLERS(OnScrollUpdate, OpenLink, AskAgain);
}

void EventsOverview::OnEnable() {
  // A full fetch reads the states as well, so it takes both turns. With the default timers, a
  // return after 30 seconds fetches the states alone, and one after 10 seconds fetches nothing and
  // just checks the rules again, as the player's cards may have changed.
  if (TakeTurn(lastCheckEventData, eventDataTimer)) {
    lastCheckDynamicData = lastCheckEventData;
    UpdateEvents(/*mayReset=*/true);
  } else if (TakeTurn(lastCheckDynamicData, dynamicDataTimer)) {
    UpdateDynamicData(/*mayReset=*/true);
  } else {
    RefresConditions();
  }
  // The flag is cleared as it is read, so one return from the track opens the detail screen once.
  if (std::exchange(onBackFromTrack, false)) OpenDetailScreen();

  OnHighLightShow.Add(this, &EventsOverview::ShowEventHighLight);
  OnStatusChanged.Add(this, &EventsOverview::ChangeStatus);
  OnEventDispose.Add(this, &EventsOverview::RemoveEvent);
}

void EventsOverview::OnDisable() {
  // The events are static and outlive this component, so its handlers have to come off here;
  // OnEnable puts them back.
  OnHighLightShow.RemoveAll(this);
  OnStatusChanged.RemoveAll(this);
  OnEventDispose.RemoveAll(this);
}

void EventsOverview::OnScrollUpdate() {
  // The distance is tested first, so that a scroll which falls short does not use up the turn.
  if (scrollRect->Offset().y > -PULL_DISTANCE || !TakeTurn(scrollUpdate, scrollUpdateTimer)) return;
  Log::Warning("Scroll update");
  // The pull counts as a fetch of the states, so showing the list again soon after does not repeat
  // it.
  lastCheckDynamicData = scrollUpdate;
  UpdateDynamicData(/*mayReset=*/true);
}

void EventsOverview::OpenLink() {
  Device::OpenUrl(Config().pages.championship);
}

void EventsOverview::AskAgain() {
  ShowNotLoaded(false);
  // The player's own request does not wait for the timers, but it restarts them.
  lastCheckEventData = lastCheckDynamicData = WallClock::Seconds();
  UpdateEvents(/*mayReset=*/true);
}

// The rows that were there stay hidden meanwhile: what the server did not give may have changed them.
void EventsOverview::ShowNotLoaded(bool shown) {
  notLoaded->SetActive(shown);
  loadingHolder->SetActive(!shown);
}

Task<> EventsOverview::UpdateEvents(bool mayReset) try {
  Log::Warning("Events update");
  const auto events = co_await ShowLoading(ServerApi::GetEvents(GetJoinedEvents()), loadingHolder);
  if (!IsAlive()) co_return;
  if (!events) {
    ShowNotLoaded(true);
    co_return;
  }
  // Told of both outcomes, so the bar also learns when events are no longer held back.
  if (const Ref<UIBottomPanel> bar = UIBottomPanel::Singleton()) bar->SetEventsHeldBack(events->heldBack);
  if (events->heldBack) {
    // Goes under the parent, because a child of this object would be destroyed along with it on
    // the next line.
    Instantiate(maintenance, Owner().Parent());
    DestroyObject();
    co_return;
  }

  for (EventData event : events->events) {
    if (FindRow(event.id_event)) continue;
    event.CompleteData();
    rows.push_back(CreateEventRow(std::make_shared<EventData>(std::move(event))));
    // New rows stay hidden until ArrangeRows shows them, which happens after their states have
    // arrived. If that fetch fails, they remain hidden behind the notice.
    rows.back()->SetActive(false);
  }
  headerRibbon->SetActive(!rows.empty());
  championshipBanner->SetActive(AppInfoManager::isSpecialChampionhip);
  ShowTranslated(*championshipText, [] {
    return fmt::format("<color=#fde680><link={}>{}</link>", Config().pages.championship,
                       Translate("EventCR"));
  });
  // Passing mayReset on keeps the fetch that follows a reset from resetting once more.
  UpdateDynamicData(mayReset);
} catch (const RequestCanceledException&) {
  LogCanceled("EventsOverview.UpdateEvents");
}

Task<> EventsOverview::UpdateDynamicData(bool mayReset) try {
  Log::Warning("Dynamic update");
  std::vector<Ref<Object>> waiting;
  for (const Ref<EventRow>& row : rows) {
    if (row->Owner().IsActive()) waiting.emplace_back(row->Owner());
  }
  // On the first load the rows exist but are still hidden, so the loading holder stands in for
  // them.
  if (waiting.empty()) waiting.push_back(loadingHolder);
  const auto read = co_await ShowLoading(ServerApi::GetEventsDynamicData(""), waiting);
  if (!IsAlive()) co_return;
  if (!read) {
    ShowNotLoaded(true);
    co_return;
  }
  const std::vector<EventsDynamicData>& states = *read;

  const auto lacksRow = [this](const EventsDynamicData& state) { return !FindRow(state.id_event); };
  // A state without a row means that the list of events is out of date, so it is built anew. In
  // the second round mayReset is false and ApplyState skips such a state, which keeps the two
  // fetches from calling each other without end.
  if (std::ranges::any_of(states, lacksRow)) {
    Log::Warning("Desynchronization");
    if (mayReset) {
      ResetEvents();
      UpdateEvents(/*mayReset=*/false);
      co_return;
    }
  }
  for (const EventsDynamicData& state : states) ApplyState(state);
  // Runs over a copy, because RemoveEvent erases from `rows`. The copy is made after the states
  // are applied, so it holds the rows that ChangeStatus put in.
  for (const Ref<EventRow>& row : std::vector(rows)) {
    const int id = row->eventData->id_event;
    if (std::ranges::count(states, id, &EventsDynamicData::id_event) > 0) continue;
    Log::Warning("COUNT IS WRONG");
    RemoveEvent(id);
  }
  ArrangeRows();
} catch (const RequestCanceledException&) {
  LogCanceled("EventsOverview.UpdateDynamicData");
}

void EventsOverview::ApplyState(EventsDynamicData state) {
  const Ref<EventRow> row = FindRow(state.id_event);
  if (!row) return;
  // Replaces the received value with the result for the player's cards. It goes to both places
  // because SortEvents reads it from eventData and an open row from the state.
  state.is_joinable = row->eventData->is_joinable = IsJoinable(*row->eventData);
  state.previousposition = state.position;
  if (state.status == row->eventData->status) {
    row->SetDynamicData(state);
  } else {
    ChangeStatus(state);
  }
}

void EventsOverview::RefresConditions() {
  for (const Ref<EventRow>& row : rows) {
    const bool isJoinable = IsJoinable(*row->eventData);
    if (isJoinable == row->eventData->is_joinable) continue;
    Log::Warning("Condition met in: {}", row->eventData->id_event);
    row->eventDynamicData.is_joinable = row->eventData->is_joinable = isJoinable;
    row->SetDynamicData(row->eventDynamicData);
  }
}

void EventsOverview::ChangeStatus(EventsDynamicData state) {
  const Ref<EventRow> oldRow = FindRow(state.id_event);
  if (!oldRow) return;
  Log::Warning("Event with id:{} changed status to => {}", state.id_event, EnumName(state.status));
  // CreateEventRow picks the template by this status, so it must change first. Both rows share the
  // one eventData.
  oldRow->eventData->status = state.status;
  const Ref<EventRow> newRow = CreateEventRow(oldRow->eventData);
  // Takes over the old place on screen, which SortEvents uses to break ties.
  newRow->Owner().SetSiblingIndex(oldRow->Owner().SiblingIndex());
  newRow->SetDynamicData(state);
  // The new row takes the old one's slot before that one is destroyed, so `rows` keeps its order
  // and holds no destroyed row.
  std::ranges::replace(rows, oldRow, newRow);
  oldRow->DestroyObject();
  Log::Warning("Change succesfull");
  SortEvents();
}

void EventsOverview::RemoveEvent(int id_event) {
  const Ref<EventRow> row = FindRow(id_event);
  if (!row) return;
  std::erase(rows, row);
  row->DestroyObject();
  // With the tutorial event gone, the rows that it hid have to be shown again.
  if (row->eventData->IsTutorial()) ArrangeRows();
}

void EventsOverview::ResetEvents() {
  Log::Warning("Resetting events");
  // The rows are about to go, so there is none to reopen the detail screen from.
  onBackFromTrack = false;
  for (const Ref<EventRow>& row : std::exchange(rows, {})) row->DestroyObject();
}

void EventsOverview::ArrangeRows() {
  const auto isTutorial = [](const Ref<EventRow>& row) { return row->eventData->IsTutorial(); };
  const bool hasTutorial = std::ranges::any_of(rows, isTutorial);
  for (const Ref<EventRow>& row : rows) row->SetActive(!hasTutorial || isTutorial(row));
  if (!hasTutorial) SortEvents();
}

void EventsOverview::SortEvents() {
  std::vector<Ref<EventRow>> order = rows;
  // Sorts in descending order: joinable rows first, then the higher status, so completed comes
  // before open. The place is negated to keep the present order among equals: places 2 and 5
  // compare as -2 and -5, and the row at 2 stays ahead. The sort works on a copy, as `rows` keeps
  // the order of arrival.
  std::ranges::sort(order, std::greater(), [](const Ref<EventRow>& row) {
    return std::tuple(row->eventData->is_joinable, row->eventData->status, -row->Owner().SiblingIndex());
  });
  const int last = static_cast<int>(eventsHolder->ChildSpan().size()) - 1;
  // Moving the rows to the last place one after another leaves them in sorted order, behind other
  // children of the holder.
  for (const Ref<EventRow>& row : order) row->Owner().SetSiblingIndex(last);
}

Task<> EventsOverview::ShowEventHighLight(std::shared_ptr<EventData> event) {
  const auto turn = joining.TryBegin();
  if (!turn) co_return;
  const bool joined =
      co_await Instantiate<EventHighlight>(joinDialog, MainMenu()->CurrentScreen())->ShowJoinWindow(*event);
  if (!joined) co_return;
  const std::optional<EventsDynamicData> state = co_await ServerApi::GetSingleDynamic(event->id_event);
  if (!IsAlive() || !state) co_return;
  ChangeStatus(*state);
  // ChangeStatus has replaced the row, so the new one must be looked up. Its action opens the
  // detail screen if the list is still showing and the server confirms the join.
  const Ref<EventRow> row = FindRow(event->id_event);
  if (row && IsActiveAndEnabled() && state->status == EventStatus::joined) row->OnAction();
}

Task<> EventsOverview::OpenDetailScreen() {
  const Ref<EventRow> row = FindRow(DataHolder::currentEvent.event_id);
  if (!row) co_return;
  const std::shared_ptr<EventData> event = row->eventData;
  // Read before ApplyState, which sets previousposition to the current position. After a climb
  // from 5 to 3 the row holds 3 in both, and the screen is given 3 with the 5 put back as the
  // previous one.
  const std::optional<int> before = row->eventDynamicData.previousposition;
  const std::optional<EventsDynamicData> read = co_await ServerApi::GetSingleDynamic(event->id_event);
  if (!IsActiveAndEnabled() || !read) co_return;
  EventsDynamicData state = *read;
  // The screen shares the row's entry, so that both count the same attempts.
  ApplyState(state);
  if (const Ref<EventRow> updated = FindRow(event->id_event)) state = updated->eventDynamicData;
  state.previousposition = before;
  EventDetailScreen::Open(event, state, /*finishedEvent=*/false);
}

Ref<EventRow> EventsOverview::CreateEventRow(std::shared_ptr<EventData> event) {
  const EventStatus status = event->status;
  // The check relies on open being the lowest status and completed the highest. What lies between
  // joined and completed, such as cooldown, shares the completed row's template.
  if (status < EventStatus::open || status > EventStatus::completed)
    throw std::out_of_range("Event type does not exists");
  const Template& look = status == EventStatus::open     ? openRow
                         : status == EventStatus::joined ? joinedRow
                                                         : completedRow;
  const Ref<EventRow> row = Instantiate<EventRow>(look, eventsHolder);
  row->SetEventData(std::move(event));
  return row;
}

Ref<EventRow> EventsOverview::FindRow(int id_event) const {
  const auto found =
      std::ranges::find(rows, id_event, [](const Ref<EventRow>& row) { return row->eventData->id_event; });
  return found == rows.end() ? nullptr : *found;
}

std::string EventsOverview::GetJoinedEvents() const {
  std::vector<int> ids;
  // Takes the id of every row, joined or not, as in "4,7,12".
  for (const Ref<EventRow>& row : rows) ids.push_back(row->eventData->id_event);
  return fmt::format("{}", fmt::join(ids, ","));
}

}  // namespace game
