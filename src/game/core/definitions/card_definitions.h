#pragma once

#include <string>

#include "engine/core/record.h"
#include "game/collection/cards/skill_key.h"
#include "game/core/card_specialist.h"

namespace game {

/// One skier at one level.
struct DefinitionCard {
  int id_skier = 0;
  int id_card = 0;
  int tier = 0;
  int level = 0;
  int slots = 0;           ///< How many skills the skier can carry.
  int type_skier = 0;      ///< The discipline, a `TrackType::id`.
  int upgrade_amount = 0;  ///< Copies needed for the next level.
  int upgrade_cost = 0;    ///< Coins.
  int speed = 0;
  int acceleration = 0;
  int agility = 0;
  int stamina = 0;
  float slope_speed = 0;
  float turn_speed = 0;
  float senzitivity = 0;
  float min_stam_spend = 0;
  float max_stam_spend = 0;
  int min_speed = 0;
  int min_acceleration = 0;
  int min_agility = 0;
  int experience = 0;
  RECORD(id_skier, id_card, tier, level, slots, type_skier, upgrade_amount, upgrade_cost, speed, acceleration,
         agility, stamina, slope_speed, turn_speed, senzitivity, min_stam_spend, max_stam_spend, min_speed,
         min_acceleration, min_agility, experience)

  /// `None` for a skier that this version of the game has no look for.
  CardSpecialist specialization() const;
  int maxLevel() const;
};

/// A card row as the server sends it.
struct DefinitionCardsNew {
  int id_card = 0;
  int tier = 0;
  int level = 0;
  int slots = 0;
  int type_skier = 0;
  int upgrade_amount = 0;
  int upgrade_cost = 0;
  int attribute_1 = 0;
  int attribute_2 = 0;
  int attribute_3 = 0;
  int id_skier = 0;
  int stam_max = 0;
  int stam_attribute_1 = 0;
  int stam_attribute_2 = 0;
  int stam_attribute_3 = 0;
  int experience = 0;
  float slope_speed = 0;
  float turn_speed = 0;
  float senzitivity = 0;
  float min_stam_spend = 0;
  float max_stam_spend = 0;
  RECORD(id_card, tier, level, slots, type_skier, upgrade_amount, upgrade_cost, attribute_1, attribute_2,
         attribute_3, id_skier, stam_max, stam_attribute_1, stam_attribute_2, stam_attribute_3, experience,
         slope_speed, turn_speed, senzitivity, min_stam_spend, max_stam_spend)

  explicit operator DefinitionCard() const;
};

/// One skill family at one level. A row is itself the key of its family, and `==` compares families.
struct DefinitionSkill : SkillKey {
  int id_skill = 0;
  int level = 0;
  int upgrade_amount = 0;  ///< Copies needed for the next level.
  int upgrade_cost = 0;    ///< Coins.
  int order = 0;
  std::string value;  ///< What the skill does in a race, as "{id:value, ...}".
  int experience = 0;
  RECORD(id_skill, type, tier, type_skier, level, upgrade_amount, upgrade_cost, order, value, experience)

  int maxLevel() const;
};

/// The server's skill row has the very same members.
using DefinitionSkills = DefinitionSkill;

}  // namespace game
