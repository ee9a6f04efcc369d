/*
 * Writes the name, flag, reward statue and medal counts of the resort selected in the slider, and
 * opens its tracks when the player goes skiing. Selections arrive at HandleSelectedItemChanged
 * through the slider's event, subscribed once in Awake. For a resort just won, UnlockResort slides
 * to it, adds it to the unlocked ones and celebrates, with both ski buttons off until that is
 * done.
 */
#include "game/menu/home/ui_resort_screen_main_menu.h"

#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/home/resort_rules.h"
#include "game/menu/home/ui_resort_slider_main_menu.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/race_screens/season/reward_statue.h"
#include "game/shop/offers/offer_manager.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

/// Seconds from the screen's appearance to the slide to a resort just won.
constexpr float UNLOCK_DELAY = 0.2f;

std::string MedalsWonText(int resortId) {
  const bool isAlpine = GameManager::Instance()->trackMode == TrackMode::Alpine;
  // The task info gives the total first and the finished tasks second, the text the other way
  // round: 3 of 10 reads as 3/10, the slash and total smaller, followed by the medal.
  const auto [taskCount, tasksDone] = ResortCompletedTask::GetResortTaskInfo(resortId);
  return fmt::format("{} {}<size=75%>/<#d0e6ff>{}</color></size>{}",
                     Utf8::ToUpper(Translate(isAlpine ? "YourMedals" : "TotalTrophies")), tasksDone,
                     taskCount, MedalIcon());
}

std::string MedalsRequiredText(int resortId) {
  if (IsComingSoon(resortId)) return Translate("SoonTM");
  return fmt::format("{} {}{}", Translate("UnlockReq"), MissingMedals(resortId), MedalIcon());
}

}  // namespace

DESCRIBE(UIResortScreenMainMenu) {
  FIELDS(resortSlider, goSkiButton, goSkiMapButton, resortFlag, resortName, tasksDone, medalsRequiredText,
         celebration, rewardStatue);
  HANDLERS(ShowSelectedResort);
}

void UIResortScreenMainMenu::Awake() {
  resortSlider->OnSelectedItemChanged.Add(this, &UIResortScreenMainMenu::HandleSelectedItemChanged);
}

void UIResortScreenMainMenu::OnEnable() {
  AllowSkiing(true);
  // At the first appearance nothing may be selected yet, and the call returns early; later ones
  // pick up counts that have changed since.
  UpdateResortTasks();
}

void UIResortScreenMainMenu::UpdateResortTasks() {
  const Ref<UIResortSliderItem> item = resortSlider->SelectedItem();
  if (!item) return;
  const int resortId = item->resort->resortId;
  // The lambda holds the id and not the item, which ClearSlider may destroy.
  ShowTranslated(*tasksDone, [resortId] { return MedalsWonText(resortId); });
  ShowTranslated(*medalsRequiredText, [resortId] { return MedalsRequiredText(resortId); });
}

void UIResortScreenMainMenu::HandleSelectedItemChanged(Ref<UIResortSliderItem> item) {
  resortName->text = Utf8::ToUpper(item->resort->resortName);
  resortFlag->sprite = item->flagSprite;
  resortFlag->SetActive(static_cast<bool>(item->flagSprite));
  rewardStatue->ChangeResort(*item->resort);
  goSkiMapButton->target = item->resortImg->Owner();
  // The slider stores its selection before it raises the event, so SelectedItem() already gives
  // this item.
  UpdateResortTasks();
}

void UIResortScreenMainMenu::ShowSelectedResort() {
  const Ref<UIResortSliderItem> item = resortSlider->SelectedItem();
  if (!item || !TutorialReached(TutorialState::CLICKTOGOHOME)) return;
  const Resort& resort = *item->resort;
  // The slider lets the player select locked resorts too, so a selection alone does not open the
  // tracks.
  if (!DataHolder::unlockedResorts.contains(resort.resortId)) return;
  GameManager::Instance()->CurrentResortID = resort.resortId;
  MainMenu()->ShowScreen(ScreenName::Track, {{"StartWithBestTrack", true}});
}

Task<> UIResortScreenMainMenu::UnlockResort(int resortId) {
  AllowSkiing(false);
  co_await WaitForSeconds(UNLOCK_DELAY);
  if (!IsAlive()) co_return;
  resortSlider->SlideToResort(resortId);
  co_await Profile::LoadCardsAndSkills();
  if (!IsAlive()) co_return;
  // UpdateResortButtons reads this set to choose the picture, the panel and the play button's
  // state, so the id has to be in it first.
  DataHolder::unlockedResorts.insert(resortId);
  resortSlider->UpdateResortButtons(resortSlider->SelectedItem());
  Instantiate(celebration, Owner());
  // Not awaited, so that skiing is allowed again without waiting for the offers.
  CheckOfferAsync();
  AllowSkiing(true);
}

Task<> UIResortScreenMainMenu::CheckOfferAsync() {
  co_await OfferManager::Instance()->GetAllBasicOffers();
  if (!IsAlive()) co_return;
  OfferManager::Instance()->ShowOfferModal();
  OfferManager::Instance()->ShowSideBox();
}

void UIResortScreenMainMenu::AllowSkiing(bool allowed) {
  goSkiButton->interactable = allowed;
  goSkiMapButton->interactable = allowed;
}

}  // namespace game
