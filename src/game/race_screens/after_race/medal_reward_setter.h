#pragma once

#include "engine/render/sprite.h"
#include "game/core/definitions/resort_definitions.h"
#include "game/prelude.h"

namespace game {

/// The reward panel of a medal: it counts the medal, and shows whether that opens the next resort.
/// The profile holds the new medal already.
class MedalRewardSetter : public Component {
  COMPONENT(MedalRewardSetter, Component)

 public:
  void SetMedalReward(Sprite lockedResort, Sprite unlockedResort, Sprite flag, DefinitionResortUnlock resort);
  /// For when no resort is left to open.
  void SetMedalRewardWithoutUnlock();

 private:
  void AddMedal();
  void SetResortText();
  void SetResortToUnlockText();
  void ShowContinue() { continueButton->SetActive(true); }
  void HideContinue() { continueButton->SetActive(false); }

  void ShowMedalBeforeLanding();
  void ShowCount(int medals);

  Ref<Object> continueButton;
  Ref<Image> resortFlag, lockedResortImage, unlockedResortImage, medal, nextMedal;
  Ref<Text> resortName, medalsCountText, unlockedResortText, requiredMedalsText;
  Ref<Animator> medalAnimator;
  /// The resort that the medal counts towards.
  std::optional<DefinitionResortUnlock> resortDefinition;
};

}  // namespace game
