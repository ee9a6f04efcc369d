#pragma once

#include <span>

#include "game/prelude.h"

namespace game {

class UIResortSliderItem;
class UIResortSliderMainMenu;
struct DefinitionResortReward;

/// One resort's picture over the cards that it makes obtainable.
class ResortUnlockableContentEntry : public Component {
  COMPONENT(ResortUnlockableContentEntry, Component)

 public:
  void Fill(const UIResortSliderItem& item, std::span<const DefinitionResortReward> rewards);

 private:
  void AddCard(const DefinitionResortReward& reward);

  Ref<Text> ResortName;
  Ref<Image> resortImage, resortFlagImage;
  Ref<Object> cardsHolder;
  Template cardTemplate;
};

/// Lists the skiers and skills that come with each resort of the current mode.
class ResortUnlockableContent : public Component {
  COMPONENT(ResortUnlockableContent, Component)

 public:
  void Show();
  void Hide() { SetActive(false); }
  void OnDisable() override;

 private:
  Template entryTemplate;
  Ref<Object> content;
  Ref<UIResortSliderMainMenu> resortSlider;
};

}  // namespace game
