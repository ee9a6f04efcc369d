/*
 * Dims or brightens the play button according to events raised elsewhere, and explains a locked
 * resort in a tool tip. RefreshUnlockBtn stores the state that ShowTooltip later checks.
 */
#include "game/menu/home/play_button.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/home/resort_rules.h"
#include "game/menu/home/ui_resort_slider_main_menu.h"
#include "game/ui/text/localisator.h"
#include "game/ui/tool_tips/tool_tip_window.h"

namespace game {

DESCRIBE(PlayButton) {
  FIELDS(btnImage, btnText, alphaValue, toolTip, resortSlider);
  HANDLERS(ShowTooltip);
}

void PlayButton::OnEnable() {
  // The events are static, so clearing them leaves the button enabled last as the sole listener
  // and keeps a second OnEnable from subscribing twice. Nothing unsubscribes on disabling, because
  // a hidden button must still hear the event that shows it again.
  OnRefreshUnlockBtn.Clear();
  OnRefreshUnlockBtn.Add(this, &PlayButton::RefreshUnlockBtn);
  OnSetActiveBtn.Clear();
  OnSetActiveBtn.Add(this, &PlayButton::SetActive);
}

void PlayButton::RefreshUnlockBtn(bool unlocked) {
  isClickable = unlocked;
  btnImage->color.a = unlocked ? 1 : alphaValue;
  // Copies the whole colour, so the label takes the image's tint as well as its opacity.
  btnText->color = btnImage->color;
}

void PlayButton::ShowTooltip() {
  if (isClickable || !resortSlider->SelectedItem()) return;
  toolTip->SetText(
      [resortId = resortSlider->SelectedItem()->resort->resortId] { return GenerateToolTip(resortId); });
  toolTip->ShowToolTip();
}

std::string PlayButton::GenerateToolTip(int resortId) {
  if (IsComingSoon(resortId)) return Translate("SoonTM");
  return fmt::format("{}{} {}<size=140%>{}", Translate("NeedToAdvance"), Translate("Colon"),
                     MissingMedals(resortId), MedalIcon());
}

}  // namespace game
