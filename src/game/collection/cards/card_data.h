#pragma once

#include <optional>

#include "engine/core/record.h"
#include "game/core/definitions/card_definitions.h"

namespace game {

/// A skier card that the player holds or may hold. Views keep a copy, since a reload replaces the profile's
/// list; `definition().id_skier` finds the same skier again, also after an upgrade.
struct CardData {
  int id_card = 0;
  int amount = 0;  ///< Copies towards the next level.
  RECORD(id_card, amount)

  bool unlocked = false;  ///< False for a skier that the player cannot obtain yet.
  bool owned = false;     ///< The player can race with it.
  /// Set only on the cards of an event's list: whether the event's rules admit the card.
  std::optional<bool> isPlayable = std::nullopt;

  /// Throws for an id without a row; the profile's cards always have one.
  const DefinitionCard& definition() const;
};

/// A skill that the player holds or may hold.
struct SkillData {
  int id_skill = 0;
  int amount = 0;  ///< Copies towards the next level.
  RECORD(id_skill, amount)

  bool unlocked = false;  ///< False for a family that the player cannot obtain yet.
  bool owned = false;     ///< The player can equip it.

  /// Throws for an id without a row; the profile's skills always have one.
  const DefinitionSkill& definition() const;
  bool operator==(const SkillData& other) const { return id_skill == other.id_skill; }
};

}  // namespace game
