/*
 * Finds an item's definition by its id on each call and hands out a reference to the table's row,
 * throwing std::out_of_range when there is none.
 */
#include "game/collection/cards/card_data.h"

#include "game/core/data_holder.h"
#include "game/prelude.h"

namespace game {

const DefinitionCard& CardData::definition() const {
  if (const auto* row = DataHolder::definitionCardsMap.Find(id_card)) return *row;
  throw std::out_of_range(fmt::format("Card {} has no definition", id_card));
}

const DefinitionSkill& SkillData::definition() const {
  if (const auto* row = DataHolder::definitionSkillsMap.Find(id_skill)) return *row;
  throw std::out_of_range(fmt::format("Skill {} has no definition", id_skill));
}

}  // namespace game
