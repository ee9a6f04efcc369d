/*
 * Effectors hide at the start and, in an event race, wait for the modifier of their own type to
 * show and arm them. Outside event races they never subscribe, so they stay hidden.
 */
#include "game/race/effectors/modifier_effector.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/race/game_events.h"

namespace game {
namespace {

bool IsEventRace() {
  const Ref<GameManager> manager = GameManager::Instance();
  return manager && manager->gameMode == GameMode::Event;
}

}  // namespace

DESCRIBE(ModifierEffector) {
  FIELDS(modifierType, duration);
}

DESCRIBE(BoosterEffector) {
  FIELDS(animator);
}

DESCRIBE(BoostersController) {}

void ModifierEffector::Start() {
  SetActive(false);
  if (IsEventRace()) GameEvents::OnModifierActivate.Add(this, &ModifierEffector::ActivateModifier);
}

void ModifierEffector::ActivateModifier(const DefinitionEventModifier& modifier) {
  if (EventModifierTypes{modifier.type} != modifierType) return;
  SetActive(true);
  isActive = true;
  value = modifier.effect_value;
  // One match is enough. A later modifier of this type would otherwise replace the value and arm a
  // spent booster again.
  GameEvents::OnModifierActivate.RemoveAll(this);
}

void BoosterEffector::OnTriggerEnter(Collider2D&) {
  // Reads and clears the flag in one step, so that a second contact gives no second boost.
  if (!std::exchange(isActive, false)) return;
  GameEvents::OnBoost.Raise(value, duration);
  animator->SetTrigger("PickedUp");
}

void BoostersController::Start() {
  SetActive(IsEventRace());
}

}  // namespace game
