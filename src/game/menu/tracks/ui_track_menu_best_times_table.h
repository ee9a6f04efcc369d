#pragma once

#include "game/prelude.h"
#include "game/race_screens/ranking/ranking_api.h"

namespace game {

class UIRankTableEntry;

/// The selected track's leaderboard around the player, or an invitation to one who has no time there.
class UITrackMenuBestTimesTable : public Component {
  COMPONENT(UITrackMenuBestTimesTable, Component)

 public:
  /// Does nothing while the table is hidden.
  void SetTableData(const RankTable& data);

 private:
  void AddRow();

  Template tableEntryTemplate;
  Ref<Object> table, dnfEntry;
  Event<> onRowClick;
  std::vector<Ref<UIRankTableEntry>> tableData;
};

}  // namespace game
