/*
 * Shows the player's place in two forms: a box with the place and its change, and a pop-up table
 * of the track's times. RankPanel::Init builds the rows from the cached rankings and remembers the
 * player's, so the rankings must be loaded first. OnEnable then refreshes the header and scrolls
 * to that row each time the pop-up opens.
 */
#include "game/race_screens/after_race/rank_panel.h"

#include "engine/scene/describe.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/race_screens/ranking/ui_rank_table_entry.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

/// Rows this near the player's slide in one after another; the others are simply there.
constexpr int ANIMATED_ROWS = 14;
constexpr float ROW_INTERVAL = 0.03f;

const TrackData& CurrentTrack() {
  return *GameManager::Instance()->Track;
}

// Below a day it gives hours and minutes, from a day on days and hours: 5400 s is 01H 30M, and
// 93600 s is 1D 02H.
std::string FormatTimeLeft(int seconds) {
  const int hours = seconds / 3600;
  if (hours < 24) return fmt::format("{:02}H {:02}M", hours, seconds / 60 % 60);
  return fmt::format("{}D {:02}H", hours / 24, hours % 24);
}

}  // namespace

DESCRIBE(TrackRankBox) {
  FIELDS(trackNameText, playerPositionText);
}

DESCRIBE(RankPanel) {
  FIELDS(content, scrollComponent, entryTemplate, trackName, divisionName, legueFinishTimeText);
}

void TrackRankBox::Awake() {
  trackNameText->text = CurrentTrack().trackName;
  playerPositionText->text = Translate("AfterRacePosition") + ": -";
}

void TrackRankBox::SetTrackRankPosition(int lastPosition, int currentPosition) {
  // Without a place the dash from Awake stays.
  if (currentPosition == 0) return;
  // A smaller number is a better place, so 12 to 9 gives +3 and the up arrow, and 5 to 7 gives -2
  // and the down arrow. An unchanged place reads +0.
  const int gained = lastPosition - currentPosition;
  // A place that did not change has no way to point.
  const std::string arrow = gained > 0 ? TmpIcons::upArrow : gained < 0 ? TmpIcons::downArrow : "";
  playerPositionText->text = fmt::format("{}{} {} ({:+}<size=140%>{}</size>)", Translate("AfterRacePosition"),
                                         Translate("Colon"), currentPosition, gained, arrow);
}

// Adds rows without removing earlier ones, so it should run once per panel.
void RankPanel::Init() {
  const TrackInfo* track = TrackInfo::GetTrackInfo(CurrentTrack().trackId);
  if (!track) return;
  // Becomes -1 for a player without a place. No row matches then, playerRow stays empty and the
  // pop-up does not scroll.
  const int playerIndex = TrackInfo::GetPlayerPosition(CurrentTrack().trackId) - 1;
  int turn = 0;
  for (int index = 0; const RankTableDataStruct& row : track->allTrackTimes) {
    // With the player at index 20, rows 0 to 5 get -1, a negative delay that means no animation.
    // Row 6 then starts at turn 0, row 7 follows 0.03 s later, and row 34 is the last to slide in,
    // at 0.84 s.
    turn = std::abs(playerIndex - index) > ANIMATED_ROWS ? -1 : turn + 1;
    const auto entry = Instantiate<UIRankTableEntry>(entryTemplate, content);
    entry->InitializeEntry(row, /*simpleTable=*/false, static_cast<float>(turn) * ROW_INTERVAL);
    if (index++ == playerIndex) playerRow = entry->Owner();
  }
}

void RankPanel::OnEnable() {
  ShowHeader();
  if (playerRow) StartRoutine(ScrollToPlayer());
}

void RankPanel::ShowHeader() {
  trackName->text = CurrentTrack().trackName;
  const ResortInfo* resort = ResortInfo::GetResortInfo();
  if (!resort || !resort->rarity) return;
  if (const Division* division = GameDataHolder::GetDivision(*resort->rarity)) {
    divisionName->text = Translate(division->translateId);
    divisionName->color = division->cupHeaderColor;
  }
  // Without an end time this shows 00H 00M.
  legueFinishTimeText->text = FormatTimeLeft(resort->end.value_or(0));
}

Routine RankPanel::ScrollToPlayer() {
  // The rows need a finished layout before their sizes and positions can be measured.
  co_await EndOfFrame();
  const float viewHeight = scrollComponent->Owner().Size().y;
  const float travel = content->Size().y - viewHeight;
  // The whole table fits into the view; going on would also divide by zero or turn the scroll
  // around.
  if (travel <= 0) co_return;
  const float rowFromTop = content->LocalRect().max.y - content->ToLocal(playerRow->WorldPosition()).y;
  // Centres the row, where 1 is the top and 0 the bottom. With 2000 of content, a view of 500 and
  // the row 1000 from the top, the position is 1 - 750 / 1500 = 0.5. A row 100 from the top gives
  // 1.1, which is held at 1.
  scrollComponent->SetNormalizedPosition({0, Clamp01(1 - (rowFromTop - viewHeight / 2) / travel)});
}

}  // namespace game
