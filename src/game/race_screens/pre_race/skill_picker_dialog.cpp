/*
 * Lets the player choose the skill for one slot and returns what that slot should hold, or nullopt
 * for nothing. Initialize lists the owned skills, then waits frame by frame until Finish sets the
 * state to closing, and destroys the dialog itself. The clicks only select an entry or record the
 * result; saving it is left to the caller. Skills are matched to slots by family, so an upgrade
 * made in the dialog does not change which slot holds them.
 */
#include "game/race_screens/pre_race/skill_picker_dialog.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/cards/preplay_skill_slot.h"
#include "game/collection/upgrades/upgrade_dialog.h"
#include "game/core/game_manager.h"
#include "game/core/registries/game_data_holder.h"
#include "game/race/player.h"
#include "game/race_screens/pre_race/line_up.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

DESCRIBE(SkillPickerDialog) {
  FIELDS(skillCard, skillName, skillLevel, skillInfo, equipButtonText, equipButton, equipButtonBackground,
         equipBackground, unequipBackground, skillSlotPrefab, skillsContainer, skillSelector);
  HANDLERS(OnEquipButtonClick, CloseClick);
}

Task<std::optional<SkillData>> SkillPickerDialog::Show(const Player& player, int slot) {
  return Instantiate<SkillPickerDialog>("UI/SkillPickerDialog")->Initialize(player, slot);
}

void SkillPickerDialog::Awake() {
  // A restart closes the dialog in the same way as the player does, so the waiting coroutine comes
  // to its end.
  GameManager::Instance()->OnBeforeRestartScreen.Add(this, &SkillPickerDialog::CloseClick);
}

Task<std::optional<SkillData>> SkillPickerDialog::Initialize(Player player, int slot) {
  editedSlot = slot;
  // Empty slots are stored as nullopt instead of being skipped, so that an index in the loadout is
  // also the slot's number.
  for (const DefinitionSkill* skill : EquippedSkills(player))
    loadout.push_back(skill ? std::optional<SkillKey>(*skill) : std::nullopt);
  if (const DefinitionCard* card = player.definitionCard()) {
    for (const SkillData& skill : OwnedSkills(card->type_skier)) AddEntry(skill);
  }

  // Also the case for a player without a card. There is no entry to select, so the dialog ends at
  // once with an empty result.
  if (skillSlots.empty()) {
    Log::Error("[SkillPickerDialog] No skills available");
  } else {
    OnSkillSlotClick(FirstChoice());
    // The dialog can be destroyed while it waits for the next frame, so IsAlive is tested before
    // its state is read.
    while (IsAlive() && state == DialogState::opened) {
      if (UpgradeDialog::IsShopShowing()) CloseClick();
      co_await NextFrame();
    }
  }
  if (IsAlive()) DestroyObject();
  co_return result;
}

void SkillPickerDialog::AddEntry(const SkillData& skill) {
  const size_t index = skillSlots.size();
  const auto entry = skillSlots.emplace_back(Instantiate<PreplaySkillSlot>(skillSlotPrefab, skillsContainer));
  entry->SetSkillCard(skill, /*opensUpgrade=*/true);
  entry->SetEquipped(EquippedSkillsIndex(skill).has_value());
  // Entries are only ever appended, so the index captured here keeps pointing at this entry.
  entry->slotButton->onClick.Add(this, [this, index] { OnSkillSlotClick(index); });
  entry->onSkillUpgrade.Add(this, [this, entry, index](SkillData, SkillData upgraded) {
    entry->SetEquipped(EquippedSkillsIndex(upgraded).has_value());
    // The preview turns to the upgraded skill, so the button must act on that one.
    OnSkillSlotClick(index);
  });
}

// Prefers the skill already in the edited slot, then the first one that no slot holds. The list
// runs from the highest tier and level down, so that is the best free skill. If every skill is in
// use elsewhere, the first entry is previewed.
size_t SkillPickerDialog::FirstChoice() const {
  if (const std::optional<size_t> equipped = EquippedEntry()) return *equipped;
  for (size_t i = 0; i < skillSlots.size(); ++i) {
    if (!EquippedSkillsIndex(skillSlots[i]->Data())) return i;
  }
  return 0;
}

std::optional<int> SkillPickerDialog::EquippedSkillsIndex(const SkillData& skill) const {
  // The search value always holds a family, so it never matches an empty slot.
  const auto slot = std::ranges::find(loadout, std::optional<SkillKey>(skill.definition()));
  return slot == loadout.end() ? std::nullopt : std::optional(static_cast<int>(slot - loadout.begin()));
}

std::optional<size_t> SkillPickerDialog::EquippedEntry() const {
  for (size_t i = 0; i < skillSlots.size(); ++i) {
    // A skill that no slot holds gives nullopt, which is unequal to any slot number, including 0.
    if (EquippedSkillsIndex(skillSlots[i]->Data()) == editedSlot) return i;
  }
  return std::nullopt;
}

void SkillPickerDialog::OnSkillSlotClick(size_t index) {
  selectedSlotIndex = index;
  const Ref<PreplaySkillSlot> entry = skillSlots[index];
  SetSkillCard(entry);
  skillSelector->Owner().SetParent(&entry->Owner());
  skillSelector->Owner().SetSiblingIndex(0);
  skillSelector->SetTrigger("Select");
  const std::optional<int> heldIn = EquippedSkillsIndex(entry->Data());
  // When slot 1 is edited, a skill that no slot holds can be equipped, and the one in slot 1 can
  // be taken off. A skill in slot 0 shows the equip button disabled, so one skill cannot fill two
  // slots.
  SetButton(/*equip=*/heldIn != editedSlot, /*interactable=*/!heldIn || heldIn == editedSlot);
}

void SkillPickerDialog::SetSkillCard(Ref<PreplaySkillSlot> entry) {
  const DefinitionSkill& row = entry->Data().definition();
  skillCard->SetSkillCard(entry->Data());
  skillCard->ShowProgress();
  skillCard->AddUpgradeButtonCallback([entry] { entry->ShowUpgradeWindow(); });
  skillLevel->text = fmt::format("LVL: {}", row.level);
  if (const SkillInfo* look = GameDataHolder::GetSkillInfo(row.type)) {
    skillName->text = look->GetTranslatedSkillName();
    skillInfo->text = look->GetTranslatedSkillDescription();
  }
}

void SkillPickerDialog::SetButton(bool equip, bool interactable) {
  equipButtonBackground->sprite = equip ? equipBackground : unequipBackground;
  ShowTranslated(*equipButtonText, equip ? "EQText" : "PremiumCancel");
  equipButton->interactable = interactable;
}

void SkillPickerDialog::OnEquipButtonClick() {
  // Pressing the button on the skill that the slot already holds means taking it off, so the
  // result stays empty.
  Finish(EquippedEntry() == selectedSlotIndex ? std::nullopt : std::optional(selectedSlotIndex));
}

void SkillPickerDialog::CloseClick() {
  // Returns the skill that the slot already holds, at its present level, so the caller sees the
  // same family and changes nothing.
  Finish(EquippedEntry());
}

void SkillPickerDialog::Finish(std::optional<size_t> entry) {
  // The first call decides. A later click, or a shop check before the dialog is gone, finds the
  // state at closing and cannot replace the result.
  if (std::exchange(state, DialogState::closing) == DialogState::closing) return;
  if (entry) result = skillSlots[*entry]->Data();
}

}  // namespace game
