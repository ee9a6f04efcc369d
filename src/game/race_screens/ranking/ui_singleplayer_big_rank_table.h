#pragma once

#include "game/menu/shell/ui_menu_screen.h"
#include "game/race_screens/ranking/ranking_api.h"

namespace game {

class ResortPlayerCompareTable;
struct TrackData;

/// For each row, the seconds until it slides in. Rows far from the player's, which is -1 when there is none,
/// are out of sight and get a negative delay.
std::vector<float> RowEntranceDelays(int rowCount, int playerIndex);

/// The whole leaderboard of one track of the current resort.
class UISingleplayerBigRankTable : public UIMenuScreen {
  COMPONENT(UISingleplayerBigRankTable, UIMenuScreen)

 public:
  /// The parameters, all optional:
  /// - "selectedItem" (Ref<UITracksSliderItem>): the track.
  /// - "trackDataList" (std::vector<const TrackData*>): the resort's tracks, for the comparisons.
  /// - "resortId" (int): names the cup.
  void OnBeforeShow(ScreenParams param) override;

  const std::vector<const TrackData*>& GetTrackData() const { return trackDataList; }

 private:
  void FetchTrackTimes(int trackId);
  void SetDivisionHeader(int divisionId);
  void FillRankTable(const RankTable& ranks);
  void ShowCompareTimesTable(const RankTableDataStruct& data);
  void ShowSingleTimesTable();

  Ref<ScrollView> scrollComponent;
  Ref<Text> resortText, trackTypeText;
  Ref<Image> topTableHeader;
  Template entryTemplate;
  Ref<ResortPlayerCompareTable> compareTimesTable;
  Ref<Object> singleTimesTable;
  std::vector<const TrackData*> trackDataList;
};

}  // namespace game
