/*
 * Fills two columns from a finished race, one for each racer. ComparePanel passes each column its
 * own racer together with the other one, so both sides run the same code and each finds for itself
 * where it is ahead. A column takes level and attributes from the racer's card definition and
 * skills from the equipped list.
 */
#include "game/race_screens/comparison/compare_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/cards/card.h"
#include "game/collection/cards/preplay_skill_slot.h"
#include "game/collection/upgrades/upgrade_rules.h"
#include "game/race/player.h"
#include "game/race_screens/pre_race/line_up.h"
#include "game/ui/text/nationalities.h"

namespace game {

DESCRIBE(CompareColumn) {
  FIELDS(card, flag, racerName, level, attributes, skills, noSkills, aheadColor);
}

void CompareColumn::Show(const Player& racer, const Player& rival) {
  racerName->text = racer.name;
  flag->sprite = Nationalities::GetByCode(racer.country).nationalityFlag;
  card->SetAfterplaySkier(racer);
  ShowAttributes(racer, rival);
  ShowSkills(racer);
}

void CompareColumn::ShowAttributes(const Player& racer, const Player& rival) {
  const DefinitionCard* own = racer.definitionCard();
  // Without a card definition, the level and attribute texts keep what they held before.
  if (!own) return;
  level->text = std::to_string(own->level);
  const Attributes values = AttributesOf(*own);
  // A rival without a card is replaced by the racer's own values, so nothing counts as ahead.
  const Attributes toBeat = rival.definitionCard() ? AttributesOf(*rival.definitionCard()) : values;
  for (size_t i = 0; i < values.size(); ++i) {
    attributes.at(i)->text = std::to_string(values[i]);
    // The comparison is strict: 70 against 65 is highlighted, while 70 against 70 stays white in
    // both columns. Setting white explicitly also clears a highlight left by an earlier call.
    attributes.at(i)->color = values[i] > toBeat[i] ? aheadColor : WHITE;
  }
}

void CompareColumn::ShowSkills(const Player& racer) {
  const auto equipped = EquippedSkills(racer);
  for (size_t i = 0; i < equipped.size(); ++i) {
    skills.at(i)->SetActive(equipped[i] != nullptr);
    if (!equipped[i]) continue;
    skills[i]->SetSkillCard({.id_skill = equipped[i]->id_skill, .unlocked = true, .owned = true});
    // With no copies, a skill at its last level would count as ready for the next.
    skills[i]->SetProgressGeneric(false, 0, 0, false);
  }
  // True when each slot is null, and also for an empty list, where both counts are 0.
  noSkills->SetActive(std::ranges::count(equipped, nullptr) == std::ssize(equipped));
}

DESCRIBE(ComparePanel) {
  FIELDS(animator, racer1, racer2);
  HANDLERS(GoBack);
}

void ComparePanel::Init(const Player& winner, const Player& loser) {
  racer1->Show(winner, loser);
  racer2->Show(loser, winner);
}

void ComparePanel::GoBack() {
  // This merely starts the closing animation; the panel is still active when the call returns.
  animator->SetTrigger("Hide");
}

}  // namespace game
