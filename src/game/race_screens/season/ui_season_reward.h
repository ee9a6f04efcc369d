#pragma once

#include <span>

#include "game/prelude.h"

namespace game {

/// The first bracket whose last place is no better than `place`; nothing beyond the last one.
std::optional<int> GetRankPosition(std::span<const int> lastPlaces, int place);

/// One bracket of places, and the chests that it wins.
class SeasonRewardRow : public Component {
  COMPONENT(SeasonRewardRow, Component)

 public:
  /// `place` is the bracket's last.
  void InitData(const std::string& placingText, int place, int division, int novice);

 private:
  void ShowChest(size_t slot, int tier);

  Ref<Text> placing;
  /// Filled from the last to the first.
  std::vector<Ref<Image>> chests;
  std::vector<Ref<Text>> rankTexts;
};

/// What a season pays in the current resort's division, with the player's bracket marked.
class UISeasonReward : public Component {
  COMPONENT(UISeasonReward, Component)

 public:
  void OnEnable() override;

 private:
  Template rowNormal, rowHighlight;
  Ref<Object> tableContentContainer;
  Ref<Text> divisionText;
  /// The last place of each bracket, ascending, and its label.
  std::vector<int> topRanking_int;
  std::vector<std::string> topRanking_string;
};

}  // namespace game
