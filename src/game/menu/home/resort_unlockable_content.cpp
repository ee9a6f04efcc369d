/*
 * Fills a list with one entry for each carousel resort that has rewards, the resort's picture and
 * flag over its reward cards. Show takes the resorts and their loaded sprites from the slider, so
 * the list follows the mode now in the carousel, and it builds the entries anew each time. Closing
 * runs through OnDisable, which brings back the bottom panel that Show put away.
 */
#include "game/menu/home/resort_unlockable_content.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/cards/card.h"
#include "game/core/data_holder.h"
#include "game/core/registries/registry_records.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/menu/home/ui_resort_slider_main_menu.h"

namespace game {

DESCRIBE(ResortUnlockableContentEntry) {
  FIELDS(ResortName, resortImage, resortFlagImage, cardsHolder, cardTemplate);
}

void ResortUnlockableContentEntry::Fill(const UIResortSliderItem& item,
                                        std::span<const DefinitionResortReward> rewards) {
  ResortName->text = item.resort->resortName;
  // The sprite is empty until the slider has loaded its bundle; the template's own picture then
  // stays.
  if (item.unlockedResort) resortImage->sprite = item.unlockedResort;
  resortFlagImage->sprite = item.flagSprite;
  resortFlagImage->SetActive(static_cast<bool>(item.flagSprite));
  for (const DefinitionResortReward& reward : rewards) AddCard(reward);
}

// The id is looked up among both skiers and skills, but type_reward decides: a "cards" reward
// whose id is found only as a skill adds nothing.
void ResortUnlockableContentEntry::AddCard(const DefinitionResortReward& reward) {
  constexpr int NO_AMOUNT = -1;
  const DefinitionCard* skier = DataHolder::definitionCardsMap.Find(reward.id_reward);
  const DefinitionSkill* skill = DataHolder::definitionSkillsMap.Find(reward.id_reward);
  if (reward.type_reward == "cards" && skier) {
    Instantiate<Card>(cardTemplate, cardsHolder)->SetSkier(*skier, false, NO_AMOUNT, false);
  } else if (reward.type_reward == "skill" && skill) {
    Instantiate<Card>(cardTemplate, cardsHolder)->SetSkill(*skill, false, NO_AMOUNT, false);
  }
}

DESCRIBE(ResortUnlockableContent) {
  FIELDS(entryTemplate, content, resortSlider);
  HANDLERS(Show, Hide);
}

void ResortUnlockableContent::Show() {
  UIBottomPanel::Singleton()->Hide(/*animate=*/false);
  SetActive(true);
  // Without this, each opening would append another set of entries.
  content->DestroyChildren();
  for (const Ref<UIResortSliderItem>& item : resortSlider->Items()) {
    const auto* rewards = DataHolder::definitionResortRewardMap.Find(item->resort->resortId);
    if (rewards) Instantiate<ResortUnlockableContentEntry>(entryTemplate, content)->Fill(*item, *rewards);
  }
}

void ResortUnlockableContent::OnDisable() {
  // It is also disabled with the home screen, which must not come back with the list over it.
  Hide();
  if (const Ref<UIBottomPanel> tabs = UIBottomPanel::Singleton())
    tabs->Show(ScreenName::None, /*animate=*/false);
}

}  // namespace game
