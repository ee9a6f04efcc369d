/*
 * Resolves the ids that a race entry carries into cards and skills, words its challenge texts and
 * picks the next opponent to face. Lookups run on each call and nothing is cached, so results
 * follow the profile and the loaded definitions.
 */
#include "game/race/player.h"

#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/prelude.h"
#include "game/race/game_timer.h"
#include "game/ui/text/localisator.h"

namespace game {

std::optional<CardData> Player::card() const {
  return Profile::FindCard(id_card);
}

const DefinitionCard* Player::definitionCard() const {
  return DataHolder::definitionCardsMap.Find(id_card);
}

const DefinitionSkill* Player::IdSkillToDefinition(std::optional<int> id) {
  return id ? DataHolder::definitionSkillsMap.Find(*id) : nullptr;
}

std::string Opponent::GetChallengeTime() const {
  return fmt::format("{}{} {}", Localisator::Translate("Time"), Localisator::Translate("Colon"),
                     GameTimer::ConvertDBTime(finalTime));
}

bool SingleplayerOpponent::isBeaten() const {
  // Progress is keyed by track and task number together, not by the opponent's card or name.
  return ResortCompletedTask::IsTaskCompleted(id_track, num_task);
}

std::string SingleplayerOpponent::GetChallengeText() const {
  return fmt::format("{} {}", Localisator::Translate("Challenge"), num_task);
}

std::shared_ptr<SingleplayerOpponent> SingleplayerOpponent::GetActiveOpponent(int trackId) {
  const auto* opponents = DataHolder::definitionOpponentsMap.Find(trackId);
  if (!opponents) return nullptr;

  const SingleplayerOpponent* active = nullptr;
  for (const SingleplayerOpponent& opponent : *opponents) {
    // With task 1 beaten and 3 and 2 open, 3 is taken first and then replaced by 2. On equal
    // numbers the earlier entry stays.
    if (!opponent.isBeaten() && (!active || opponent.num_task < active->num_task)) active = &opponent;
  }
  return active ? std::make_shared<SingleplayerOpponent>(*active) : nullptr;
}

}  // namespace game
