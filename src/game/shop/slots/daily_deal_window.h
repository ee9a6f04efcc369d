#pragma once

#include "game/collection/cards/card_data.h"
#include "game/ui/dialogs/modal_window.h"

namespace game {

class Card;

/// Shows the copies that a daily deal adds to a card, and asks whether to buy them.
class DailyDealWindow : public ModalWindow {
  COMPONENT(DailyDealWindow, ModalWindow)

 public:
  // `price` is the button's text, with the icon of its currency. True when the player confirms.
  static Task<bool> ShowSkier(const CardData& data, std::string price, int amount);
  static Task<bool> ShowSkill(const SkillData& data, std::string price, int amount);

 private:
  void ShowStack(int tier, int level, int held, int needed);
  Task<bool> Ask(std::string name, std::string info, std::string price);

  Ref<Card> card;
  Ref<Image> multiCardImage;
  Ref<Slider> progress;
  Ref<Text> levelText, progressText;
  Ref<Object> maxFill, upgradeArrow;
};

}  // namespace game
