#pragma once

#include "game/prelude.h"

namespace game {

/// The player's place on the track after a win, and how it has moved.
class TrackRankBox : public Component {
  COMPONENT(TrackRankBox, Component)

 public:
  void Awake() override;
  /// Places count from 1; 0 is none.
  void SetTrackRankPosition(int lastPosition, int currentPosition);

 private:
  Ref<Text> trackNameText, playerPositionText;
};

/// The pop-up with the track's whole leaderboard, scrolled to the player.
class RankPanel : public Component {
  COMPONENT(RankPanel, Component)

 public:
  /// Fills the table from the cached rankings.
  void Init();
  void OnEnable() override;

 private:
  void ShowHeader();
  Routine ScrollToPlayer();

  Ref<Object> content;
  Ref<ScrollView> scrollComponent;
  Template entryTemplate;
  Ref<Text> trackName, divisionName, legueFinishTimeText;
  Ref<Object> playerRow;
};

}  // namespace game
