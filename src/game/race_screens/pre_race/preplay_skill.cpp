/*
 * Switches a skill slot between a skill, an invitation to add one, a lock and nothing at all. The
 * first three setters prepare their sprites and end in SetState, which turns the matching parts
 * on, records the lock and starts the animation. SetEmpty bypasses that and just hides the slot.
 */
#include "game/race_screens/pre_race/preplay_skill.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/definitions/card_definitions.h"
#include "game/core/registries/game_data_holder.h"

namespace game {

DESCRIBE(PreplaySkill) {
  FIELDS(skillBackground, skillIcon, alternativeBackground, levelHolder, skillLock, skillAdd, level,
         addSprite, lockSprite, animator, canvasGroup);
}

void PreplaySkill::SetSkill(const DefinitionSkill& skill) {
  if (const TierData* tier = GameDataHolder::GetTier(skill.tier))
    skillBackground->sprite = tier->preplaySkillBackground;
  if (const SkillInfo* look = GameDataHolder::GetSkillInfo(skill.type)) skillIcon->sprite = look->skillIcon;
  level->text = std::to_string(skill.level);
  SetState(AnimationStates::Skill);
}

void PreplaySkill::SetAddSkill() {
  alternativeBackground->sprite = addSprite;
  SetState(AnimationStates::AddSkill);
}

void PreplaySkill::SetLockedSkill() {
  alternativeBackground->sprite = lockSprite;
  SetState(AnimationStates::LockedSkill);
}

void PreplaySkill::SetEmpty() {
  // IsLocked decides whether a tap shows the tooltip or the picker, so a hidden slot must not keep
  // an old lock.
  locked = false;
  SetActive(false);
}

void PreplaySkill::SetState(AnimationStates state) {
  const bool hasSkill = state == AnimationStates::Skill;
  locked = state == AnimationStates::LockedSkill;
  skillBackground->SetActive(hasSkill);
  skillIcon->SetActive(hasSkill);
  levelHolder->SetActive(hasSkill);
  alternativeBackground->SetActive(!hasSkill);
  skillAdd->SetActive(state == AnimationStates::AddSkill);
  skillLock->SetActive(locked);
  SetActive(true);
  // Starts transparent, so the new face is not seen before its animation brings it in.
  canvasGroup->alpha = 0;
  // The enumerator's name is the name of the animator's state, so the two have to be renamed
  // together.
  animator->Play(std::string(EnumName(state)));
}

}  // namespace game
