#pragma once

#include <span>

#include "game/core/definitions/event_definitions.h"
#include "game/prelude.h"
#include "game/race_screens/ranking/result_data.h"

namespace game {

class GameplayUI;
class ModifierReel;
class ToolTipWindow;
class UITextMeshCountdown;
class WheelRerollAdProcessor;

/// Draws a row by its weight for the slot, with `roll` from 0 to 1. Null when no row fits the discipline and
/// is of another type than `except`.
const DefinitionEventModifier* PickModifier(std::span<const DefinitionEventModifier> rows, int discipline,
                                            const DefinitionEventModifier* except, bool rightSlot,
                                            float roll);

/// Draws the modifiers of an event race before it starts. The right one acts only while its slot is open.
class SlotMachine : public Component {
  COMPONENT(SlotMachine, Component)

 public:
  void OnEnable() override { Set(); }
  void OnDisable() override;

  /// What the result of the race says of its event.
  EventEntry Entry() const;

  /// They point into the definitions, and are null where nothing could be drawn.
  const DefinitionEventModifier* leftModifier = nullptr;
  const DefinitionEventModifier* rightModifier = nullptr;

 private:
  Task<> Set();
  void ShowModifierInfo();
  void Draw();
  void Reroll();
  void OpenAdditionalSlot(int64_t endTime);
  void UpdateButtons();

  void StartSkiing();
  Task<> RerollForGems();
  void RerollForAdVideo();
  Task<> OnReward();
  Task<> UnlockAdditionalSlot();
  /// A spin has ended, or will not take place.
  void ResetRerollButtons();
  void PlaySfx();

  Ref<Button> startButton, rerollForGemsButton, rerollForVideoAdButton, unlockAdditionalSlotButton;
  Ref<ToolTipWindow> unlockAdditionalSlotTooltip, rerollForGemsTooltip;
  Ref<Text> unlockWindowText, unlockPrice, rerollForGemsPrice;
  Ref<UITextMeshCountdown> countdown;
  Ref<ModifierReel> leftReel, rightReel;
  Ref<Object> lockClosed, modifierInfoContent;
  Template modifierInfoPrefab;
  Ref<GameplayUI> gameplayUI;
  Ref<Animator> animator;

  std::shared_ptr<WheelRerollAdProcessor> adProcessor;
  bool additionalSlotEnabled = false;
  /// From the request of a draw until the reels stop.
  bool isRolling = true;
  /// The server has yet to say whether the second slot is open.
  bool awaitsUpgrade = true;
  /// Without the upgrades the second reel may be paid for already: it is not offered, and the race goes on
  /// with the reels known.
  bool upgradesLoaded = false;
};

}  // namespace game
