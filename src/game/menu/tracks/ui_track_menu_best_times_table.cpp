/*
 * Fills a fixed set of five reusable rows with leaderboard entries, or shows the did-not-finish
 * entry when the player is not in the data. Rows are created on the first call that finds the
 * table active and then refilled in place.
 */
#include "game/menu/tracks/ui_track_menu_best_times_table.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "game/core/profile/profile.h"
#include "game/race_screens/ranking/ui_rank_table_entry.h"

namespace game {
namespace {

constexpr size_t ROW_COUNT = 5;
/// Seconds from one row's entrance to the next.
constexpr float ROW_DELAY = 0.03f;
/// Seconds into the entrance from which the did-not-finish row plays it: it waits half a second.
constexpr float DNF_ENTRY_START = 2.5f;

}  // namespace

DESCRIBE(UITrackMenuBestTimesTable) {
  FIELDS(tableEntryTemplate, table, dnfEntry, onRowClick);
}

void UITrackMenuBestTimesTable::SetTableData(const RankTable& data) {
  if (!Owner().IsActive()) return;
  // Without the player's own entry the other times are withheld too: all five rows are reset.
  const bool hasPlayer = std::ranges::count(data, Profile::Id, &RankTableDataStruct::id_user) > 0;
  dnfEntry->SetActive(!hasPlayer);
  if (!hasPlayer) dnfEntry->Get<Animator>()->Play("TableEntryAnimation", DNF_ENTRY_START);
  while (tableData.size() < ROW_COUNT) AddRow();
  for (size_t i = 0; i < ROW_COUNT; ++i) {
    if (hasPlayer && i < data.size()) {
      // Entrances are staggered: the first row waits 0.03 seconds, the fifth 0.15.
      tableData[i]->InitializeEntry(data[i], /*simpleTable=*/true, static_cast<float>(i + 1) * ROW_DELAY);
    } else {
      tableData[i]->ResetEntry();
    }
  }
}

void UITrackMenuBestTimesTable::AddRow() {
  const auto row = Instantiate<UIRankTableEntry>(tableEntryTemplate, table);
  row->button->onClick.Add(this, [this] { onRowClick.Raise(); });
  tableData.push_back(row);
  // Named after the push, so numbering starts at #1.
  row->Owner().name += fmt::format(" #{}", tableData.size());
}

}  // namespace game
