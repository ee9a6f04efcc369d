#pragma once

#include "game/collection/cards/card_data.h"
#include "game/menu/shell/ui_menu_screen.h"

namespace game {

class Card;
class PreplaySkillSlot;
class SmoothScrollToItem;
class ToolTipWindow;

/// How much of a collection the player owns.
class CollectedSkiersBar : public Component {
  COMPONENT(CollectedSkiersBar, Component)

 public:
  void SetCollectedEntities(size_t owned, size_t all);

 private:
  Ref<Text> collectedSkiersText;
  Ref<Slider> progressFill;
};

/// The player's whole collection, skiers in one view and skills in another, grouped by discipline.
class UIProfileDeck : public UIMenuScreen {
  COMPONENT(UIProfileDeck, UIMenuScreen)

 public:
  /// The screen parameter that holds the `id_card` to scroll to.
  static constexpr const char* SCROLL_TO_CARD = "scroll_to_card";

  void OnBeforeShow(ScreenParams param) override;
  void ResetScreen() override;

 private:
  void OnChangeViewClick(Ref<Object> view, bool selected);
  void ShowProfileInfoToolTip();
  Task<> OnSkierClick(Ref<Card> skier);
  Task<> OnSkillClick(Ref<PreplaySkillSlot> slot);

  void Build();
  /// Adds a discipline's header to `list`, and gives the row for its items.
  Ref<Object> AddGroup(int trackType, Ref<Object> list, const Template& row) const;
  void FillSkierContainers();
  void FillSkillContainers();

  /// In the order shown.
  std::vector<int> trackTypes;
  Ref<Object> verticalSkierPanel, verticalSkillPanel;
  Ref<SmoothScrollToItem> skierScrollView;
  Ref<CollectedSkiersBar> collectedSkiersBar, collectedSkillsBar;
  Ref<Toggle> skierButton;
  Template skierCardTemplate, skillCardTemplate, skierCardHorizontalPanelTemplate,
      skillCardHorizontalPanelTemplate;
  Template trackTypeHeaderTemplate, cardTutorial;
  Ref<ToolTipWindow> profileToolTip;

  /// One list of views for each of `trackTypes`.
  std::vector<std::vector<Ref<Card>>> pooledSkiers;
  std::vector<std::vector<Ref<PreplaySkillSlot>>> pooledSkills;
};

}  // namespace game
