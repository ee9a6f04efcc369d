#pragma once

#include "game/prelude.h"
#include "game/race_screens/ranking/ranking_api.h"

namespace game {

class ResortPlayerCompareTable;
class UICountdownController;
class UITracksSlider;
struct ResortInfo;

/// The current resort's cup, which slides in over the track menu: its standings, the time that the season has
/// left and the rewards of past seasons. The standings follow the ranking cache.
class MultiplayerSlideInTable : public Component {
  COMPONENT(MultiplayerSlideInTable, Component)

 public:
  static inline Ref<MultiplayerSlideInTable> instance;
  /// Raised with the player's place whenever the rows are built.
  static inline Event<int> updatePlayerPosition;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Brings the rewards up to date, and slides in when the resort has any.
  Task<> CheckMPRewards(bool forceUpdate);
  /// Lists the rewards anew, and with `leftMove` slides the table in.
  void ShowTable(bool leftMove);
  /// With `showPanels` it slides out and gives the track menu back. Without, it makes way at once for one of
  /// its own pages.
  void CloseTable(bool showPanels);

 private:
  enum class SlidingStates { closed, opening, opened, closing };

  void EnableSetTable();
  /// `resort` is null until its ranking has arrived.
  void FillHeader(const ResortInfo* resort);
  void FillTable(const ResortInfo* resort);
  void AddRow(const RankTableDataStruct& data, int place);
  void FillRewards();
  Routine ScrollToPlayer();

  Routine OpenRewardTable();
  void OpenMPTable();
  void InstantHideTable();
  void OnMPTableOpened();
  void OnMPTableClosed();

  void ShowCompareTimesTable(const RankTableDataStruct& data);
  void ShowSingleTimesTable();
  void HideCompareTimesTable();
  void HideSingleTimesTable();

  Ref<UITracksSlider> uiTracksSlider;
  Ref<Animator> AnimationController;
  Ref<Image> topHeader;
  Ref<Text> divisionName, resortName;
  Ref<UICountdownController> endSeasontimer;
  Ref<ScrollView> standings;
  Ref<Object> noStandings;
  Template entryTop, entryNormal, entryPlayer;
  Ref<Object> singleTimesTable;
  Ref<ResortPlayerCompareTable> compareTimesTable;
  /// The teaser shows while there is nothing to collect, and the panel otherwise.
  Ref<Object> rewardTeaser, rewardPanel, rewardRoot;
  Template rewardCardTemplate;

  SlidingStates tableSlidingState = SlidingStates::closed;
  Ref<Object> playerRow;
};

}  // namespace game
