#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/record.h"
#include "game/collection/cards/card_data.h"
#include "game/server/action_key.h"

namespace game {

/// One side of a race. The player's own entry is filled in as the race goes and then sent as its result.
struct Player {
  virtual ~Player() = default;

  std::string finalTime;  ///< With penalties, as "hh:mm:ss.ff".
  /// Seconds at each split line, joined by ";". Unset when the opponent had none to compare with.
  std::optional<std::string> splitTime;
  std::string country;
  std::string name;
  int id_card = 0;
  std::optional<int> id_skill_1;
  std::optional<int> id_skill_2;
  std::optional<int> id_skill_3;
  std::optional<std::string> ghost;  ///< The recorded run, in Base64.
  int id_track = 0;
  bool race_loose = false;
  /// Made anew when the race ends, so that every send of its result counts as one.
  ServerApi::ActionKey resultKey;

  /// The player's own copy of the card; none when the profile does not list it.
  std::optional<CardData> card() const;

  // These are null for an empty slot or an unknown id.
  const DefinitionCard* definitionCard() const;
  const DefinitionSkill* definitionSkill1() const { return IdSkillToDefinition(id_skill_1); }
  const DefinitionSkill* definitionSkill2() const { return IdSkillToDefinition(id_skill_2); }
  const DefinitionSkill* definitionSkill3() const { return IdSkillToDefinition(id_skill_3); }
  static const DefinitionSkill* IdSkillToDefinition(std::optional<int> id);
};

struct Opponent : Player {
  /// The line that says what beating this opponent means.
  virtual std::string GetChallengeText() const = 0;
  /// The time to beat, with its label.
  std::string GetChallengeTime() const;
};

/// One of a track's numbered challenges.
struct SingleplayerOpponent final : Opponent {
  int num_task = 0;
  int id_head = 0;  ///< The portrait.
  std::string first_name;
  RECORD(id_track, num_task, id_card, id_skill_1, id_skill_2, id_skill_3, finalTime, splitTime, first_name,
         name, country, ghost, id_head)

  bool isBeaten() const;
  std::string GetChallengeText() const override;

  /// A copy of the track's unbeaten opponent with the lowest number; null when none is left.
  static std::shared_ptr<SingleplayerOpponent> GetActiveOpponent(int trackId);
};

}  // namespace game
