#pragma once

#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

/// The best clubs in one of three orders, with the place of the player's own.
class LeaderboardTab : public Component {
  COMPONENT(LeaderboardTab, Component)

 public:
  enum class SortingKey { MEMBERS, CARDS, ACTIVITY };

  void OnEnable() override;

 private:
  /// Each logs a cancelled load under its own name.
  Task<> ShowFirstList();
  Task<> OnFilterItemClicked(SortingKey key);
  void ToggleFilterDropdown();
  void HideFilterDropdown() { filterDropdown->SetActive(false); }
  Task<> OrderListBy(SortingKey key);
  /// With the figure that the list is ordered by.
  Task<> ShowOwnClub(int clubId, int position, SortingKey key);

  Ref<Text> currentFilterTxt, clubInfoPosition, clubInfoActivity, clubInfoCardsAmount;
  /// By `SortingKey`.
  std::vector<Ref<Text>> filterLabels;
  Ref<Object> filterDropdown, viewport, content, clubInfoPanel, clubInfoCards;
  Template clubItemTemplate;
  SortingKey currentOrderKey = SortingKey::ACTIVITY;
  /// Runs until the rows are placed.
  SingleFlow loading;
};

}  // namespace game
