#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "game/collection/cards/card_data.h"
#include "game/prelude.h"

namespace game {

class PreplaySkillSlot;
struct Player;

/// Lists the player's skills of a skier's discipline, to fill or empty one of that skier's slots. Skills are
/// told apart by family, since an upgrade made from here changes their ids.
class SkillPickerDialog : public Component {
  COMPONENT(SkillPickerDialog, Component)

 public:
  /// Ends with what the slot (0 to 2) is to hold: its present skill when the dialog is merely closed.
  static Task<std::optional<SkillData>> Show(const Player& player, int slot);

  void Awake() override;

 private:
  enum class DialogState { opened, closing };

  Task<std::optional<SkillData>> Initialize(Player player, int slot);
  void AddEntry(const SkillData& skill);
  /// The entry to select on opening.
  size_t FirstChoice() const;
  /// Which of the player's slots holds the skill.
  std::optional<int> EquippedSkillsIndex(const SkillData& skill) const;
  /// The entry that is in the slot being edited.
  std::optional<size_t> EquippedEntry() const;

  void OnSkillSlotClick(size_t index);
  void SetSkillCard(Ref<PreplaySkillSlot> entry);
  void SetButton(bool equip, bool interactable);
  void OnEquipButtonClick();
  void CloseClick();
  void Finish(std::optional<size_t> entry);

  /// The large preview.
  Ref<PreplaySkillSlot> skillCard;
  Ref<Text> skillName, skillLevel, skillInfo, equipButtonText;
  Ref<Button> equipButton;
  Ref<Image> equipButtonBackground;
  Sprite equipBackground, unequipBackground;
  Template skillSlotPrefab;
  Ref<Object> skillsContainer;
  Ref<Animator> skillSelector;

  std::vector<Ref<PreplaySkillSlot>> skillSlots;
  size_t selectedSlotIndex = 0;
  /// What each of the player's slots holds.
  std::vector<std::optional<SkillKey>> loadout;
  int editedSlot = 0;
  DialogState state = DialogState::opened;
  std::optional<SkillData> result;
};

}  // namespace game
