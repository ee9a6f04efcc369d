#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

struct DefinitionSkill;

/// One of a racer's skill slots before a race. Each face pops in when it is set.
class PreplaySkill : public Component {
  COMPONENT(PreplaySkill, Component)

 public:
  enum class AnimationStates { Skill, AddSkill, LockedSkill };

  void SetSkill(const DefinitionSkill& skill);
  void SetAddSkill();
  /// For a slot that the player has no skill left to fill.
  void SetLockedSkill();
  /// Hides the slot.
  void SetEmpty();

  bool IsLocked() const { return locked; }

 private:
  void SetState(AnimationStates state);

  Ref<Image> skillBackground, skillIcon, alternativeBackground;
  Ref<Object> levelHolder, skillLock, skillAdd;
  Ref<Text> level;
  Sprite addSprite, lockSprite;
  Ref<Animator> animator;
  Ref<CanvasGroup> canvasGroup;
  bool locked = false;
};

}  // namespace game
