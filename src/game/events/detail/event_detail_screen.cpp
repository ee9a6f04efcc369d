/*
 * Shows one event at a time on a single reused screen and leads into its races. SetEvent stores
 * the record and the detail first, because the tables and buttons are built from those members.
 * OnPlay then settles attempts and full chests, leaves the chosen race in DataHolder for the race
 * code, and opens the preplay screen. The detail is held by shared pointer, so what is changed
 * here is seen by its other holders.
 */
#include "game/events/detail/event_detail_screen.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/collection/chests/slots/full_chests_modal.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/events/event_attempts.h"
#include "game/events/event_utility.h"
#include "game/events/views/event_rank.h"
#include "game/events/views/event_reward_row.h"
#include "game/events/views/event_summary.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/race_screens/pre_race/preplay_screen.h"
#include "game/ui/text/tmp_icons.h"
#include "game/ui/widgets/smooth_scroll_to_item.h"

namespace game {
namespace {

constexpr float SCROLL_SECONDS = 1;

// A fee of 50 in gems gives the enlarged gem icon and then 50. A currency other than gems or money
// leaves the icon out.
std::string AttemptPriceText(const DefinitionEvents& event) {
  const PaymentType currency = event.new_attempt_currency;
  const std::string icon = currency == PaymentType::gems    ? TmpIcons::gem
                           : currency == PaymentType::money ? TmpIcons::coin
                                                            : "";
  return fmt::format("<size=120%>{}</size>{}", icon, event.new_attempt_fee);
}

/// Of a track that several resorts list, the last one's entry.
const DefinitionResort* FindTrackEntry(int trackId) {
  const DefinitionResort* found = nullptr;
  for (const auto& [resort, entries] : DataHolder::definitionResortsMap) {
    const auto entry = std::ranges::find(entries, trackId, &DefinitionResort::id_track);
    // The entries are bound by reference, so this points into DataHolder's own map and holds only
    // while that map is left unchanged.
    if (entry != entries.end()) found = &*entry;
  }
  return found;
}

}  // namespace

DESCRIBE(EventDetailScreen) {
  FIELDS(summary, attempts, attemptPrice, scroll, playButtons, ticketElement, horizontalGroup, adElement,
         rankRowPrefab, rewardRowPrefab, rankRowHolder, rewardRowHolder, animator);
  HANDLERS(GoBack, DestroyWindow, OnPlay);
}

void EventDetailScreen::Open(std::shared_ptr<EventData> data, const EventsDynamicData& state,
                             bool finishedEvent) {
  // A player who has not joined has no detail, and the methods below read it without a check.
  if (!state.event_detail) return;
  if (!instance)
    instance = Instantiate<EventDetailScreen>("Events/DetailScreen", MainMenu()->CurrentScreen());
  instance->SetActive(true);
  instance->SetEvent(std::move(data), state, finishedEvent);
}

void EventDetailScreen::Update() {
  // The end can come while the screen is open. The buttons are only hidden here; SetEvent decides
  // about them anew for the next event.
  if (eventData && eventData->SecondsLeft() <= 0) playButtons->SetActive(false);
}

void EventDetailScreen::OnDisable() {
  // When the whole tab or menu is hidden, it is the shell that decides about the bar.
  const Ref<Object> screen = Owner().Parent();
  if (MainMenu() && screen && screen->IsActiveInHierarchy())
    MainMenu()->BottomPanel->Show(ScreenName::None, /*animate=*/true);
  // This clears the screen's own flag too, so that it does not come back by itself when a hidden
  // tab is shown again.
  SetActive(false);
}

void EventDetailScreen::SetEvent(std::shared_ptr<EventData> data, const EventsDynamicData& state,
                                 bool finishedEvent) {
  eventData = std::move(data);
  detail = state.event_detail;
  summary->Show(*eventData);
  playButtons->SetActive(!finishedEvent);
  SetPlayButton();
  EventRewardRow::ShowTable(rewardRowPrefab, *rewardRowHolder, eventData->type_event, state.position,
                            /*isCompledtedEvent=*/false);
  // An empty optional compares as less than any number, so the position has to be checked first.
  // Going from 5 to 3 counts as better; a first result, with no previous position, does not.
  SetRankingTable(/*isBetter=*/state.position && state.position < state.previousposition);
  MainMenu()->BottomPanel->Hide(/*animate=*/false);
}

void EventDetailScreen::SetRankingTable(bool isBetter) {
  // An earlier scroll would otherwise run on towards a row that is destroyed below.
  StopAllRoutines();
  // The rows of an earlier table stay among the holder's children until the end of the frame.
  rankRowHolder->DestroyChildren();
  playerPosition = 0;
  Ref<EventRank> localPlayerRow;
  std::vector<Ref<EventRank>> rows;
  // Each player is copied, so the name filled in below does not reach the shared detail. The empty
  // name that marks the player's row is still there when the table is built again.
  for (int index = 0; EventPlayer player : detail->players) {
    const Ref<EventRank> row = rows.emplace_back(Instantiate<EventRank>(rankRowPrefab, rankRowHolder));
    if (player.name.empty() && !localPlayerRow) {
      player.name = Profile::Username;
      player.country = Profile::Country;
      localPlayerRow = row;
      playerPosition = index;
    }
    // The index goes up here, after playerPosition has taken it: the row at index 4 is shown as
    // rank 5. The first player's time goes to each row.
    row->SetRankData(player, ++index, detail->players.front().finalTime);
    row->SetSkin(row == localPlayerRow);
  }

  scroll->ScrollToTop();
  if (!localPlayerRow) return;
  // The row is captured by value and tested again on arrival, since it may be gone by the time the
  // scroll ends.
  const auto onArrival = [localPlayerRow, isBetter] {
    if (isBetter && localPlayerRow) localPlayerRow->PlayScale();
  };
  // The rival who is next to beat stays in sight.
  const Ref<EventRank> above = rows.at(std::max(playerPosition - 2, 0));
  StartRoutine(ScrollTo(scroll, above->Owner(), onArrival, SCROLL_SECONDS));
}

void EventDetailScreen::SetPlayButton() {
  attempts->text = std::to_string(detail->player_attempt);
  // Either the ticket or the purchase group is shown, never both.
  ticketElement->SetActive(detail->player_attempt > 0);
  horizontalGroup->SetActive(detail->player_attempt <= 0);
  adElement->SetActive(detail->video_attempt > 0);
  attemptPrice->text = AttemptPriceText(eventData->definition);
}

void EventDetailScreen::GoBack() {
  // This only starts the closing animation; the screen stays active until DestroyWindow turns it
  // off.
  animator->SetTrigger("CloseWindow");
}

Task<> EventDetailScreen::OnPlay(EventRaceType raceType) {
  const auto turn = starting.TryBegin();
  if (!turn) co_return;
  // Only a ranked race needs an attempt. Training runs and the tutorial event go on with none
  // left.
  if (raceType == EventRaceType::real && detail->player_attempt <= 0 && !eventData->IsTutorial()) {
    // The screen may have been closed while the dialog was open, so it is checked again after each
    // wait. An attempt bought by then remains in the detail.
    if (!co_await BuyAttempts(*eventData, detail) || !IsActiveAndEnabled()) co_return;
    SetPlayButton();
  }
  // HandOverRace dereferences the opponent, so a detail without one must stop here.
  if (!co_await FullChestsModal::Show() || !IsActiveAndEnabled() || !detail->current_opponent) co_return;
  HandOverRace(raceType);
  ShowPreplayScreen();
}

void EventDetailScreen::HandOverRace(EventRaceType raceType) {
  MultiplayerOpponent& opponent = *detail->current_opponent;
  // The index counts from 0, so as a rank it is that of the row just above the player: index 4 is
  // rank 5, and 4 is the rival's.
  opponent.position = playerPosition;
  opponent.id_track = eventData->id_track;
  // Only the table names countries.
  const auto row = std::ranges::find(detail->players, opponent.name, &EventPlayer::name);
  if (row != detail->players.end()) opponent.country = row->country;

  DataHolder::currentOpponentPlayer = detail->current_opponent;
  // The number of attempts is copied, while the detail is shared. SpendEventAttempt lowers the
  // copy and writes it back to the detail after a ranked start.
  DataHolder::currentEvent = {eventData->id_event, raceType, detail->player_attempt, eventData->end_time,
                              detail};
  GameManager::Instance()->gameMode = GameMode::Event;
}

void EventDetailScreen::ShowPreplayScreen() {
  const TrackData* track = TrackHolder::GetTrack(eventData->id_track);
  const DefinitionResort* entry = FindTrackEntry(eventData->id_track);
  // The entry is needed for its recommended skier, so a track that no resort lists opens nothing.
  if (!track || !entry) return;
  PreplayScreen::CreateInstance()->ShowPreplayScreen(track, detail->current_opponent,
                                                     GameDataHolder::GetSkier(entry->recommended_skier),
                                                     GameMode::Event, EventUtility::CardsFor(*eventData));
}

}  // namespace game
