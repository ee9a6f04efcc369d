/*
 * Shows one skill as a tile and keeps a copy of its record. SetSkillCard stores the record and
 * resets the tile to its normal face; the lock, not-found, progress and equipped methods then
 * change that face, and some of them read the stored record. The upgrade window closes the loop by
 * feeding its result back through SetSkillCard before listeners are told.
 */
#include "game/collection/cards/preplay_skill_slot.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/cards/level_progress.h"
#include "game/collection/cards/unlock_text.h"
#include "game/collection/upgrades/upgrade_dialog.h"
#include "game/collection/upgrades/upgrade_rules.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/audio/audio_player.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

DESCRIBE(PreplaySkillSlot) {
  FIELDS(frontCanvasGroup, lockedAlpha, tierBackground, skillIcon, padlockIcon, equippedSlotText,
         notFoundText, unlockAtText, levelProgress);
  OPTIONAL_FIELDS(slotButton);
}

void PreplaySkillSlot::SetSkillCard(const SkillData& skill, bool opensUpgrade) {
  const DefinitionSkill& row = skill.definition();
  // Stored first, because the arrow checks below read `data`.
  data = skill;
  levelProgress->HideBar();
  levelProgress->ShowArrow(HasCopiesToUpgrade(data));
  if (opensUpgrade && HasCopiesToUpgrade(data)) AddUpgradeButtonCallback([this] { ShowUpgradeWindow(); });
  if (slotButton) slotButton->interactable = true;
  if (const TierData* tier = GameDataHolder::GetTier(row.tier))
    tierBackground->sprite = tier->preplaySkillBackground;
  if (const SkillInfo* look = GameDataHolder::GetSkillInfo(row.type)) skillIcon->sprite = look->skillIcon;
  // Undoes what LockSkill and SetNoSkillFound change, so that a tile can be refilled. The equipped
  // mark is not reset here; SetEquipped does that.
  unlockAtText->SetActive(false);
  padlockIcon->SetActive(false);
  notFoundText->SetActive(false);
  frontCanvasGroup->alpha = 1;
}

void PreplaySkillSlot::LockSkill() {
  ShowUnavailable();
  padlockIcon->SetActive(true);
  unlockAtText->SetActive(true);
  // The id is copied into the lambda, so the text depends neither on the tile nor on a later
  // change of `data`.
  ShowTranslated(*unlockAtText, [id = data.id_skill] { return UnlockText(id, "skill"); });
}

void PreplaySkillSlot::SetNoSkillFound() {
  ShowUnavailable();
  notFoundText->SetActive(true);
}

void PreplaySkillSlot::SetProgressGeneric(bool showProgress, int level, int maxLevel, bool showUpgrade) {
  // This lasts only when the bar is hidden. Otherwise ShowLevel hides the arrow at the last level,
  // or ShowCopies sets it by whether the bar is full.
  levelProgress->ShowArrow(showUpgrade);
  if (!showProgress) {
    levelProgress->HideBar();
  } else if (levelProgress->ShowLevel(level, maxLevel)) {
    levelProgress->ShowCopies(static_cast<float>(data.amount), data.definition().upgrade_amount);
  }
}

void PreplaySkillSlot::ShowProgress() {
  SetProgressGeneric(true, data.definition().level, data.definition().maxLevel(), HasCopiesToUpgrade(data));
}

void PreplaySkillSlot::SetEquipped(bool equipped) {
  frontCanvasGroup->alpha = equipped ? lockedAlpha : 1;
  equippedSlotText->SetActive(equipped);
}

void PreplaySkillSlot::AddUpgradeButtonCallback(std::function<void()> action) {
  levelProgress->SetArrowAction(std::move(action));
}

Task<> PreplaySkillSlot::ShowUpgradeWindow() {
  AudioPlayer::PlayClip(AudioLibrary::Instance().profile_cardClick);
  // A copy is needed because SetSkillCard overwrites `data` before the event reports the old
  // record.
  const SkillData before = data;
  const SkillData after = co_await UpgradeDialog::ShowSkill(before);
  // The tile may have been destroyed while the dialog was open, and nothing of it may be touched
  // then.
  if (!IsAlive()) co_return;
  SetSkillCard(after);
  onSkillUpgrade.Raise(before, after);
}

void PreplaySkillSlot::ShowUnavailable() {
  levelProgress->HideBar();
  frontCanvasGroup->alpha = lockedAlpha;
  if (slotButton) slotButton->interactable = false;
}

}  // namespace game
