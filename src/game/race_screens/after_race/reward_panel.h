#pragma once

#include <deque>
#include <functional>

#include "game/prelude.h"

namespace game {

class Card;
class MedalRewardSetter;

/// Shows what a beaten track task pays, one panel for each tap, and hides itself after the last.
class RewardPanel : public Component {
  COMPONENT(RewardPanel, Component)

 public:
  /// `chestHash` names the chest that the server granted for the race; empty for none.
  void EnqueueRewardsPanel(int trackId, int task, const std::string& chestHash);
  void OnContinueClick();

  /// True from the moment that a chest takes the player to the menu.
  bool IsLeavingForChest() const { return leavingForChest; }

 private:
  void HideAllPanels();
  void ShowCoinCard(int amount);
  void ShowGemCard(int amount);
  void ShowChest(int tier);
  Task<> ShowMedal();
  Task<> OpenChest(int tier, std::string hash);
  void ShowHeadline(const std::string& text);

  Ref<Card> card;
  Ref<Object> cardHolder;
  Ref<Image> chestImage;
  Ref<Text> youGotSomethingText;
  Ref<MedalRewardSetter> medalReward;
  Ref<Object> continueButton;

  std::deque<std::function<void()>> panelsToShow;
  bool leavingForChest = false;
};

}  // namespace game
