/*
 * Shows one event in the list and reports to EventsOverview what the player or the clock does with
 * it. EventRow holds the event and its dynamic state and plays the finish animation when time is
 * up; the end of that animation reaches OnEventFinish, which raises an event and leaves the change
 * of the list to the overview. An open row's action asks for the join dialog, a joined row's opens
 * the detail screen. SetEventData must come before SetDynamicData, since a joined row reads
 * eventData there.
 */
#include "game/events/list/event_row.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/events/detail/event_detail_screen.h"
#include "game/events/event_attempts.h"
#include "game/events/event_utility.h"
#include "game/events/list/events_overview.h"
#include "game/events/views/event_summary.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

constexpr float UNJOINABLE_ALPHA = 0.5f;
constexpr Color UNJOINABLE_FOOTER{1, 0, 0, 1};

std::string FeeText(const DefinitionEvents& event) {
  // A fee of 0 counts as free whatever the currency is.
  if (event.entry_fee <= 0 || event.currency == PaymentType::free) return Translate("EventFree");
  return NumberFormatter::SeparateThousands(event.entry_fee) +
         (event.currency == PaymentType::money ? TmpIcons::coin : TmpIcons::gem);
}

}  // namespace

DESCRIBE(EventRow) {
  FIELDS(summary, animator);
  HANDLERS(OnAction, OnEventFinish);
}

DESCRIBE(OpenEventRow) {
  FIELDS(price, entryButton, group, body, footer, gemEventBody, footerColor);
}

DESCRIBE(JoinedEventRow) {
  FIELDS(position, attemptsLeft, attempts, buyAttempsButton);
  HANDLERS(OnBuyAttempt);
}

void EventRow::SetEventData(std::shared_ptr<EventData> data) {
  eventData = std::move(data);
  summary->Show(*eventData);
}

void EventRow::SetDynamicData(const EventsDynamicData& data) {
  // The explicit copy is needed because EventsOverview::RefresConditions passes this row's own
  // eventDynamicData. The exchange moves the old state out before it assigns the new one, so
  // without the copy it would assign from an object already emptied. What comes back is the entry
  // held until now; the new values are written into it below and the pointer is put back, so other
  // holders see them.
  const std::shared_ptr<EventDetail> held =
      std::exchange(eventDynamicData, EventsDynamicData(data)).event_detail;
  if (!held || !eventDynamicData.event_detail) return;
  // The detail screen, or a purchase that is under way, may hold the entry too.
  *held = *eventDynamicData.event_detail;
  eventDynamicData.event_detail = held;
}

void EventRow::Update() {
  // It is asked for in every frame, because hiding the list resets the animation.
  if (eventData && !eventFinished && eventData->SecondsLeft() <= 0) PlayFinish();
}

void EventRow::PlayFinish() {
  animator->SetTrigger("EventFinish");
}

void EventRow::StopWaiting() {
  eventFinished = true;
  summary->SetEnabled(false);
}

void EventRow::OnEventFinish() {
  EventsOverview::OnEventDispose.Raise(eventData->id_event);
}

void OpenEventRow::SetEventData(std::shared_ptr<EventData> data) {
  // Copied and not moved, because the definition is read from data again below.
  EventRow::SetEventData(data);
  ShowTranslated(*price, [definition = data->definition] { return FeeText(definition); });
  if (data->definition.currency == PaymentType::gems) body->sprite = gemEventBody;
}

void OpenEventRow::SetDynamicData(const EventsDynamicData& data) {
  EventRow::SetDynamicData(data);
  // EventsOverview::ApplyState sets is_joinable from the player's own cards, so a row can become
  // joinable again when those change.
  group->alpha = data.is_joinable ? 1 : UNJOINABLE_ALPHA;
  entryButton->interactable = data.is_joinable;
  footer->color = data.is_joinable ? footerColor : UNJOINABLE_FOOTER;
}

void OpenEventRow::OnAction() {
  EventsOverview::OnHighLightShow.Raise(eventData);
}

void JoinedEventRow::SetDynamicData(const EventsDynamicData& data) {
  EventRow::SetDynamicData(data);
  position->text = EventUtility::Ordinal(data.position);
  // Reads the entry that the base call has just stored, so it cannot come earlier.
  ShowAttempts();
  // A tutorial event with no attempts left stops waiting for its end, so Update no longer starts
  // the finish animation.
  if (eventData->IsTutorial() && data.event_detail && data.event_detail->player_attempt <= 0) {
    Log::Warning("TUTORIAL SKIP");
    StopWaiting();
  }
}

void JoinedEventRow::OnAction() {
  EventDetailScreen::Open(eventData, eventDynamicData, /*finishedEvent=*/false);
}

void JoinedEventRow::Update() {
  EventRow::Update();
  // The detail screen and the race change the attempts too.
  ShowAttempts();
}

void JoinedEventRow::OnEventFinish() {
  // A joined event stays in the list when its time is up and moves on to cooldown. The overview
  // answers by replacing and destroying this row, so no work on the row should follow the Raise.
  eventDynamicData.status = EventStatus::cooldown;
  EventsOverview::OnStatusChanged.Raise(eventDynamicData);
}

Task<> JoinedEventRow::OnBuyAttempt() {
  const auto turn = purchase.TryBegin();
  if (!turn) co_return;
  const bool bought = co_await BuyAttempts(*eventData, eventDynamicData.event_detail);
  // The player may have left the list during the purchase, and then no screen is opened.
  if (bought && IsActiveAndEnabled()) OnAction();
}

void JoinedEventRow::ShowAttempts() {
  // Without an entry the count is unknown, and the widgets stay as they are.
  if (!eventDynamicData.event_detail) return;
  const int count = eventDynamicData.event_detail->player_attempt;
  attemptsLeft->text = std::to_string(count);
  attempts->SetActive(count > 0);
  buyAttempsButton->SetActive(count <= 0);
}

}  // namespace game
