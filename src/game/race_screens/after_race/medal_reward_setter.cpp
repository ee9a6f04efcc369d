/*
 * Shows a medal being added to the count, in step with an animation. The profile already holds the
 * medal, so ShowMedalBeforeLanding starts one below the profile's count and AddMedal then shows
 * the full count. AddMedal also decides between the unlock animation and the continue button.
 * Whether there is a resort to aim for is held in resortDefinition, which has to be set or cleared
 * before a count is shown.
 */
#include "game/race_screens/after_race/medal_reward_setter.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

// Medals are counted separately for each track mode, so this follows the mode of the race just
// run.
int MedalCount() {
  return Profile::MedalsCount(GameManager::Instance()->trackMode);
}

}  // namespace

DESCRIBE(MedalRewardSetter) {
  FIELDS(continueButton, resortFlag, lockedResortImage, unlockedResortImage, medal, nextMedal, resortName,
         medalsCountText, unlockedResortText, requiredMedalsText, medalAnimator);
  HANDLERS(AddMedal, SetResortText, SetResortToUnlockText, ShowContinue, HideContinue);
}

void MedalRewardSetter::SetMedalReward(Sprite lockedResort, Sprite unlockedResort, Sprite flag,
                                       DefinitionResortUnlock resort) {
  // Comes before ShowMedalBeforeLanding, because ShowCount reads the required amount from it.
  resortDefinition = resort;
  lockedResortImage->sprite = std::move(lockedResort);
  unlockedResortImage->sprite = std::move(unlockedResort);
  resortFlag->sprite = std::move(flag);
  // The resort must be known to GameDataHolder, as the pointer is used unchecked;
  // ResortCountedTowards returns only such resorts.
  resortName->text = GameDataHolder::GetResort(resort.id_resort)->resortName;
  ShowMedalBeforeLanding();
}

void MedalRewardSetter::SetMedalRewardWithoutUnlock() {
  // Clears the goal of an earlier medal, so that no required amount is shown and AddMedal cannot
  // start an unlock.
  resortDefinition.reset();
  ShowMedalBeforeLanding();
  medalAnimator->Play("AfterplayMedalRewardNoUnlock");
}

void MedalRewardSetter::AddMedal() {
  ShowCount(MedalCount());
  // With 30 medals required and 30 in the profile, the text goes from 29/30 to 30/30 and the
  // unlock starts. With 28 it goes from 27/30 to 28/30 and the continue button comes at once. On
  // an unlock the button is not shown here, so the animation has to bring it through ShowContinue.
  const bool unlocks = resortDefinition && MedalCount() >= resortDefinition->amount;
  unlocks ? medalAnimator->SetTrigger("unlock") : ShowContinue();
}

void MedalRewardSetter::SetResortText() {
  unlockedResortText->text = Translate("NewResortUnlock");
}

void MedalRewardSetter::SetResortToUnlockText() {
  unlockedResortText->text = Translate("NextResortUnlock");
}

void MedalRewardSetter::ShowMedalBeforeLanding() {
  const bool freeride = GameManager::Instance()->trackMode == TrackMode::Freeride;
  unlockedResortText->text = freeride ? Translate("DingTrophy") : Translate("MedalEarn");
  requiredMedalsText->text = freeride ? Translate("ReqTrophies") : Translate("ReqMedals");
  medal->sprite = nextMedal->sprite =
      freeride ? GameDataHolder::instance().medalFrBig : GameDataHolder::instance().medalBig;
  ShowCount(MedalCount() - 1);
}

void MedalRewardSetter::ShowCount(int medals) {
  medalsCountText->text = fmt::format("<color=#FEE77F>{}</color>", medals);
  if (resortDefinition) medalsCountText->text += fmt::format("/{}", resortDefinition->amount);
}

}  // namespace game
