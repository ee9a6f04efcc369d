#pragma once

#include "game/core/definitions/event_definitions.h"
#include "game/core/registries/registry_records.h"
#include "game/prelude.h"

namespace game {

/// `count` modifiers drawn at random to spin past on a reel; none when there are none.
std::vector<const EventModifier*> SpinningModifiers(const std::vector<EventModifier>& modifiers, int count);

/// One reel of the slot machine, with the name and tier of what it stops on.
class ModifierReel : public Component {
  COMPONENT(ModifierReel, Component)

 public:
  /// Adds the icons that spin past.
  void FillRandom();
  /// Null leaves the reel empty.
  void FillSlot(const DefinitionEventModifier* picked);

 private:
  Ref<Image> pickedModifier;
  Ref<Text> pickedModifierName, tier;
  Template modifierPrefab;
};

/// Explains one type of modifier and its tiers.
class ModifierInfoUI : public Component {
  COMPONENT(ModifierInfoUI, Component)

 public:
  void Set(const DefinitionEventModifier& modifier);

 private:
  Ref<Image> image;
  Ref<Text> description, tierBronze, tierSilver, tierGold;
  Ref<Object> tiers;
};

}  // namespace game
