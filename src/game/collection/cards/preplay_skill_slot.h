#pragma once

#include <functional>

#include "game/collection/cards/card_data.h"
#include "game/prelude.h"

namespace game {

class LevelProgress;

/// The small square tile by which skills are listed. Its template is Cards/SkillSlot. `SetSkillCard` comes
/// first, and then at most one of the other faces.
class PreplaySkillSlot : public Component {
  COMPONENT(PreplaySkillSlot, Component)

 public:
  /// With `opensUpgrade`, the arrow of a skill that is ready opens the upgrade dialog. Without it the arrow
  /// keeps whatever action it had.
  void SetSkillCard(const SkillData& skill, bool opensUpgrade = false);
  /// Tells where the skill is won.
  void LockSkill();
  void SetNoSkillFound();
  void SetProgressGeneric(bool showProgress, int level, int maxLevel, bool showUpgrade);
  /// `SetProgressGeneric` with what the record itself says.
  void ShowProgress();

  const SkillData& Data() const { return data; }
  /// Dims the tile and marks it as being in one of the skier's slots.
  void SetEquipped(bool equipped);

  /// Replaces the arrow's action.
  void AddUpgradeButtonCallback(std::function<void()> action);
  Task<> ShowUpgradeWindow();

  /// Its owner attaches the action.
  Ref<Button> slotButton;
  /// The record before the upgrade dialog, and the one that it returned.
  Event<SkillData, SkillData> onSkillUpgrade;

 private:
  void ShowUnavailable();

  Ref<CanvasGroup> frontCanvasGroup;
  float lockedAlpha = 0.4f;
  Ref<Image> tierBackground, skillIcon;
  Ref<Object> padlockIcon, equippedSlotText, notFoundText;
  Ref<Text> unlockAtText;
  Ref<LevelProgress> levelProgress;
  SkillData data;
};

}  // namespace game
