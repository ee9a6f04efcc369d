/*
 * Shows the full leaderboard of one track and opens a closer table when a row is clicked.
 * OnBeforeShow takes the tracks, the resort and the selected slider item from the screen's
 * parameters, then fills the list from the cached ranking; a track that is not cached leaves the
 * list empty. The player's own row opens the table of single times, and any other row opens the
 * comparison.
 */
#include "game/race_screens/ranking/ui_singleplayer_big_rank_table.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/menu/tracks/ui_tracks_slider_item.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/race_screens/ranking/resort_player_compare_table.h"
#include "game/race_screens/ranking/standings.h"
#include "game/race_screens/ranking/ui_rank_table_entry.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

/// How many rows on either side of the player's slide in.
constexpr int ANIMATED_REACH = 14;
/// Seconds from one row's entrance to the next.
constexpr float ROW_DELAY = 0.03f;

}  // namespace

std::vector<float> RowEntranceDelays(int rowCount, int playerIndex) {
  std::vector<float> delays;
  // Rows out of reach get turn -1 and so a negative delay, which means no animation; the first row
  // back in reach then starts at 0. With the player in row 20, rows 6 to 34 get 0 to 0.84 seconds
  // and the rest -0.03. If row 0 is itself in reach, counting starts at turn 1, or 0.03. For a
  // missing player, index -1, rows 0 to 13 slide in.
  for (int row = 0, turn = 0; row < rowCount; ++row) {
    turn = std::abs(playerIndex - row) <= ANIMATED_REACH ? turn + 1 : -1;
    delays.push_back(static_cast<float>(turn) * ROW_DELAY);
  }
  return delays;
}

DESCRIBE(UISingleplayerBigRankTable) {
  FIELDS(scrollComponent, resortText, trackTypeText, topTableHeader, entryTemplate, compareTimesTable,
         singleTimesTable);
}

void UISingleplayerBigRankTable::OnBeforeShow(ScreenParams param) {
  // Without this parameter the list from an earlier showing stays and is what the comparison uses.
  if (auto tracks = param.Get<std::vector<const TrackData*>>("trackDataList"))
    trackDataList = std::move(*tracks);
  if (const std::optional<int> resortId = param.Get<int>("resortId"))
    ShowTranslated(*resortText, [id = *resortId] { return CupName(id); });
  // Done before the early return, so that no rows of an earlier track remain when no item is
  // selected or its track is not cached.
  scrollComponent->content->DestroyChildren();

  const auto item = param.Get<Ref<UITracksSliderItem>>("selectedItem").value_or(nullptr);
  if (!item) return;
  trackTypeText->text = item->track->trackName;
  FetchTrackTimes(item->track->trackId);
}

void UISingleplayerBigRankTable::FetchTrackTimes(int trackId) {
  const TrackInfo* track = TrackInfo::GetTrackInfo(trackId);
  if (!track) return;
  // Without a division, or with an unknown one, the header keeps the image it had.
  if (track->rarity) SetDivisionHeader(*track->rarity);
  FillRankTable(track->allTrackTimes);
}

void UISingleplayerBigRankTable::SetDivisionHeader(int divisionId) {
  if (const Division* division = GameDataHolder::GetDivision(divisionId)) {
    topTableHeader->sprite = division->headerImage;
  }
}

void UISingleplayerBigRankTable::FillRankTable(const RankTable& ranks) {
  const int rowCount = static_cast<int>(ranks.size());
  const int playerIndex = IndexOfUser(ranks, Profile::Id).value_or(-1);
  const std::vector<float> delays = RowEntranceDelays(rowCount, playerIndex);
  for (int i = 0; i < rowCount; ++i) {
    // A row slides in when it is enabled, so it must know its delay by then.
    const auto row = InstantiateInactive<UIRankTableEntry>(entryTemplate, scrollComponent->content);
    row->InitializeEntry(ranks[i], /*simpleTable=*/false, delays[i]);
    if (i == playerIndex) {
      row->button->onClick.Add(this, &UISingleplayerBigRankTable::ShowSingleTimesTable);
    } else {
      // The row's data is copied into the handler because ranks refers to the cached table, which
      // a later fetch may replace while the rows are still on screen. When the player is not
      // ranked, every row gets this handler.
      row->button->onClick.Add(this, [this, data = ranks[i]] { ShowCompareTimesTable(data); });
    }
  }
  // The player's index in the table serves as an index into the children, so the content must hold
  // these rows alone and in table order. It was emptied in OnBeforeShow for that reason too.
  if (playerIndex >= 0) CentreRow(*scrollComponent, *scrollComponent->content->Children()[playerIndex]);
}

void UISingleplayerBigRankTable::ShowCompareTimesTable(const RankTableDataStruct& data) {
  // The table is filled while it may still be hidden, so it does not appear with the previous
  // opponent's data.
  compareTimesTable->SetData(data, trackDataList);
  compareTimesTable->SetActive(true);
}

void UISingleplayerBigRankTable::ShowSingleTimesTable() {
  singleTimesTable->SetActive(true);
}

}  // namespace game
