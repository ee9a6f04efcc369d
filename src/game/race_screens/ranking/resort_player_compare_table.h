#pragma once

#include <span>

#include "engine/render/sprite.h"
#include "game/race_screens/ranking/standings.h"

namespace game {

struct TrackData;

/// One track of the comparison, with both players' times and places.
class CompareTableRowDataFiller : public Component {
  COMPONENT(CompareTableRowDataFiller, Component)

 public:
  void FillInfo(const std::string& trackName, const std::string& trackType, const TrackResult& player,
                const TrackResult& competitor);

 private:
  Ref<Image> background;
  Sprite bgDnf;
  Ref<Text> trackNameText, trackTypeText;
  Ref<Text> playerTimeText, competitorTimeText, playerStandingText, competitorStandingText;
};

/// Puts the player beside another of the current resort's cup, track by track.
class ResortPlayerCompareTable : public Component {
  COMPONENT(ResortPlayerCompareTable, Component)

 public:
  /// The caller then shows the table.
  void SetData(const RankTableDataStruct& opponentData, std::span<const TrackData* const> trackData);

 private:
  void ShowCup(int opponentId);
  void GenerateCompareTableRows(int opponentId, std::span<const TrackData* const> trackData);
  void CloseTable() { SetActive(false); }

  Ref<Text> divisionType, cupNameText;
  Ref<Text> playerNameText, competitorNameText, playerStandingText, competitorStandingText;
  Ref<Image> playerFlagSlot, competitorFlagSlot;
  Ref<Object> rowContainerTransform;
  Template compareRow;
};

}  // namespace game
