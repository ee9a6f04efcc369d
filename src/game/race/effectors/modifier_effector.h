#pragma once

#include "engine/physics/collider.h"
#include "game/core/definitions/event_definitions.h"
#include "game/prelude.h"

namespace game {

/// An object that exists only in an event race whose modifier of its kind was drawn.
class ModifierEffector : public ContactListener {
  COMPONENT(ModifierEffector, ContactListener)

 public:
  void Start() override;

 protected:
  /// The modifier's `effect_value`.
  float value = 0;
  float duration = 0;
  bool isActive = false;

 private:
  void ActivateModifier(const DefinitionEventModifier& modifier);

  EventModifierTypes modifierType = EventModifierTypes::StartBoost;
};

/// A burst of speed that is picked up once.
class BoosterEffector : public ModifierEffector {
  COMPONENT(BoosterEffector, ModifierEffector)

 public:
  void OnTriggerEnter(Collider2D& mover) override;

 private:
  Ref<Animator> animator;
};

/// The parent of a track's boosts, which hides them all outside events.
class BoostersController : public Component {
  COMPONENT(BoostersController, Component)

 public:
  void Start() override;
};

}  // namespace game
