/*
 * Runs the cup table that slides in over the track menu. Standings are rebuilt when the component
 * is enabled and when the ranking is refreshed, while the reward cards are rebuilt on their own
 * path, through CheckMPRewards and ShowTable. The sliding state ties the rest together:
 * OpenMPTable and CloseTable start the animation, its handlers confirm the end, and rows react to
 * a tap only in the opened state. A row leads to a page of times, which takes the table's place
 * until it is hidden again.
 */
#include "game/race_screens/season/multiplayer_slide_in_table.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/menu/tracks/ui_tracks_slider.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/race_screens/ranking/resort_player_compare_table.h"
#include "game/race_screens/season/reward_statue.h"
#include "game/race_screens/season/season_reward_collectible.h"
#include "game/race_screens/season/table_entry.h"
#include "game/race_screens/season/ui_countdown_controller.h"

namespace game {
namespace {

/// Seconds until a table that holds rewards slides in by itself.
constexpr float REWARD_OPENING_DELAY = 0.5f;

std::span<const MPRewardInfo> CurrentRewards() {
  return DataHolder::GetMpRewards(GameManager::Instance()->CurrentResortID);
}

}  // namespace

DESCRIBE(MultiplayerSlideInTable) {
  FIELDS(uiTracksSlider, AnimationController, topHeader, divisionName, resortName, endSeasontimer, standings,
         noStandings, entryTop, entryNormal, entryPlayer, singleTimesTable, compareTimesTable, rewardTeaser,
         rewardPanel, rewardRoot, rewardCardTemplate);
  HANDLERS(ShowTable, CloseTable, OnMPTableOpened, OnMPTableClosed, HideCompareTimesTable,
           HideSingleTimesTable);
}

void MultiplayerSlideInTable::Awake() {
  instance = this;
  ResortInfo::OnDataRefreshed.Add(this, &MultiplayerSlideInTable::EnableSetTable);
}

void MultiplayerSlideInTable::OnEnable() {
  EnableSetTable();
}

// The state is set to closed directly, without waiting for OnMPTableClosed, so that the next
// opening starts from a known state.
void MultiplayerSlideInTable::OnDisable() {
  tableSlidingState = SlidingStates::closed;
  if (AnimationController) AnimationController->SetBool("Opened", false);
  if (compareTimesTable) compareTimesTable->SetActive(false);
}

Task<> MultiplayerSlideInTable::CheckMPRewards(bool forceUpdate) {
  co_await RewardStatue::UpdateRewardData(forceUpdate);
  // The table may have been destroyed during the wait, and its members must not be touched then.
  if (!IsAlive()) co_return;
  FillRewards();
  if (!CurrentRewards().empty()) StartRoutine(OpenRewardTable());
}

void MultiplayerSlideInTable::ShowTable(bool leftMove) {
  FillRewards();
  if (leftMove) OpenMPTable();
}

void MultiplayerSlideInTable::EnableSetTable() {
  // A ranking refresh can arrive while the table is hidden; it is skipped here, since OnEnable
  // builds everything anew.
  if (!IsActiveAndEnabled() || GameManager::Instance()->CurrentResortID == 0) return;
  const ResortInfo* resort = ResortInfo::GetResortInfo();
  FillHeader(resort);
  FillTable(resort);
  if (playerRow) StartRoutine(ScrollToPlayer());
}

void MultiplayerSlideInTable::FillHeader(const ResortInfo* resort) {
  SetCurrentCupText(*resortName);
  // A division counts only when the ranking names one and its definition is found. Otherwise the
  // text gets no division and the header keeps its current image.
  const Division* division =
      resort && resort->rarity ? GameDataHolder::GetDivision(*resort->rarity) : nullptr;
  SetDivisionText(*divisionName, division ? resort->rarity : std::nullopt);
  if (division) topHeader->sprite = division->headerImage;

  const int secondsLeft = resort ? resort->end.value_or(0) : 0;
  // Activation comes first, because EndOfSeason starts its ring only if the spinner is active in
  // the hierarchy. Without an end date the seconds are 0, which hides the timer and makes the call
  // below do nothing.
  endSeasontimer->SetActive(secondsLeft > 0);
  endSeasontimer->EndOfSeason(static_cast<float>(secondsLeft));
}

void MultiplayerSlideInTable::FillTable(const ResortInfo* resort) {
  standings->content->DestroyChildren();
  // The old row has just been destroyed. AddRow sets this again only if the player is in the
  // standings, which EnableSetTable checks before it scrolls.
  playerRow = nullptr;
  noStandings->SetActive(!resort || resort->allOverallTimes.empty());
  if (!resort) return;
  int place = 0;
  // The place is the position in the list, counted from 1, so the list must already be in ranking
  // order.
  for (const RankTableDataStruct& data : resort->allOverallTimes) AddRow(data, ++place);
}

void MultiplayerSlideInTable::AddRow(const RankTableDataStruct& data, int place) {
  const bool isPlayer = data.id_user == Profile::Id;
  // The player's own look wins over the podium's: place 2 gets entryPlayer if it is the player's
  // and entryTop if not, and another player at place 4 gets entryNormal.
  const Template& look = isPlayer ? entryPlayer : place <= PODIUM_PLACES ? entryTop : entryNormal;
  const auto row = Instantiate<TableEntry>(look, standings->content);
  row->Show(data, place);
  if (!isPlayer) {
    // The handler holds a copy of the data, so it does not depend on the ranking list, which may
    // change while the row exists.
    row->button->onClick.Add(this, [this, data] { ShowCompareTimesTable(data); });
    return;
  }
  row->button->onClick.Add(this, &MultiplayerSlideInTable::ShowSingleTimesTable);
  playerRow = &row->Owner();
  updatePlayerPosition.Raise(place);
}

void MultiplayerSlideInTable::FillRewards() {
  const std::span<const MPRewardInfo> rewards = CurrentRewards();
  rewardTeaser->SetActive(rewards.empty());
  rewardPanel->SetActive(!rewards.empty());
  rewardRoot->DestroyChildren();
  for (const MPRewardInfo& reward : rewards) {
    Instantiate<SeasonRewardCollectible>(rewardCardTemplate, rewardRoot)->SetChest(reward);
  }
}

Routine MultiplayerSlideInTable::ScrollToPlayer() {
  // The rows have no places while the table is parked.
  co_await WaitUntil([this] { return standings->IsActiveAndEnabled(); });
  // Checked again after the wait, as a rebuild in the meantime may have left no row for the
  // player.
  if (playerRow) CentreRow(*standings, *playerRow);
}

Routine MultiplayerSlideInTable::OpenRewardTable() {
  co_await WaitForSeconds(REWARD_OPENING_DELAY);
  OpenMPTable();
}

void MultiplayerSlideInTable::OpenMPTable() {
  // No animation would run, and so none would report the opening's end.
  if (tableSlidingState == SlidingStates::opened) return;
  // This also turns round a table that is still closing: a late report of the closing's end is
  // then ignored, because the state is no longer closing.
  tableSlidingState = SlidingStates::opening;
  MainMenu()->HideTopPanel();
  uiTracksSlider->SetEnabled(false);
  AnimationController->SetBool("Opened", true);
}

void MultiplayerSlideInTable::CloseTable(bool showPanels) {
  AnimationController->SetBool("Opened", false);
  if (showPanels) {
    // The track slider stays disabled until OnMPTableClosed, so the tracks do not react beneath a
    // moving table.
    tableSlidingState = SlidingStates::closing;
    MainMenu()->ShowTopPanel();
  } else {
    // A page of times follows, so the slider stays off and the top panel is not brought back.
    uiTracksSlider->SetEnabled(false);
    InstantHideTable();
  }
}

void MultiplayerSlideInTable::InstantHideTable() {
  tableSlidingState = SlidingStates::closed;
  AnimationController->Play("MpClosedAnim");
}

void MultiplayerSlideInTable::OnMPTableOpened() {
  // Reports count only in the matching state: if the table is closed halfway through opening, a
  // late opened report changes nothing.
  if (tableSlidingState == SlidingStates::opening) tableSlidingState = SlidingStates::opened;
}

void MultiplayerSlideInTable::OnMPTableClosed() {
  if (tableSlidingState != SlidingStates::closing) return;
  uiTracksSlider->SetEnabled(true);
  tableSlidingState = SlidingStates::closed;
}

void MultiplayerSlideInTable::ShowCompareTimesTable(const RankTableDataStruct& data) {
  // Taps during a slide are dropped. CloseTable sets the state to closed, which lets the table
  // open again when the page is hidden.
  if (tableSlidingState != SlidingStates::opened) return;
  CloseTable(/*showPanels=*/false);
  compareTimesTable->SetData(data, uiTracksSlider->GetAllTrackData());
  compareTimesTable->SetActive(true);
}

void MultiplayerSlideInTable::ShowSingleTimesTable() {
  if (tableSlidingState != SlidingStates::opened) return;
  CloseTable(/*showPanels=*/false);
  singleTimesTable->SetActive(true);
}

void MultiplayerSlideInTable::HideCompareTimesTable() {
  compareTimesTable->SetActive(false);
  // Reopening goes through ShowTable, so the reward cards are listed anew as well.
  ShowTable(/*leftMove=*/true);
}

void MultiplayerSlideInTable::HideSingleTimesTable() {
  singleTimesTable->SetActive(false);
  ShowTable(/*leftMove=*/true);
}

}  // namespace game
