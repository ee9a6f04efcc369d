#pragma once

#include "engine/render/sprite.h"
#include "game/race_screens/ranking/standings.h"

namespace game {

class UISingleplayerBigRankTable;
class UITracksSlider;
struct TrackData;

/// The player's time and place on one track.
class YourTableMPEntry : public Component {
  COMPONENT(YourTableMPEntry, Component)

 public:
  void SetEntry(int number, const TrackData& track, const TrackResult& result);

 private:
  Ref<Text> trackNumber, trackName, trackType, trackTime, playerPosition;
  Ref<Image> BG;
  Sprite dnfBG;
};

/// The player's results on the tracks of the current resort. It fills itself whenever it is shown.
class YourMPTable : public Component {
  COMPONENT(YourMPTable, Component)

 public:
  void OnEnable() override;
  /// Hidden with its screen, it does not come back with it.
  void OnDisable() override { CloseTable(); }

 private:
  void FillHeader();
  void FillTable(const std::vector<const TrackData*>& tracks);
  void CloseTable() { SetActive(false); }

  Ref<Text> cupName, divisionName, playerName, position;
  Ref<Image> countryFlag;
  Ref<Object> entryContainer;
  Template passedTableEntry;
  /// One of the two lists the tracks.
  Ref<UISingleplayerBigRankTable> uISingleplayerBigRankTable;
  Ref<UITracksSlider> trackSlider;
};

}  // namespace game
