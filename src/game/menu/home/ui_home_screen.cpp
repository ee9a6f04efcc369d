/*
 * Runs the home screen: each showing either opens a resort just won or goes through the welcome
 * message, the offers and the freeride badge, and a button switches the carousel between alpine
 * and freeride. shownMode outlasts a visit to other screens and is written back to the GameManager
 * on enabling. Coroutines may resume after the screen is gone, so they check IsAlive before they
 * touch it again. Input that the screen has disabled is given back in OnDisable at the latest.
 */
#include "game/menu/home/ui_home_screen.h"

#include "engine/animation/animator.h"
#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/core/data_holder.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/profile/account_api.h"
#include "game/core/profile/profile.h"
#include "game/menu/bars/notification_data.h"
#include "game/menu/home/play_button.h"
#include "game/menu/home/resort_rules.h"
#include "game/menu/home/ui_resort_screen_main_menu.h"
#include "game/menu/home/ui_resort_slider_main_menu.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/race_screens/season/reward_statue.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/offers/offer_manager.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

// The caller does not await this task, so a canceled request has to end in its own catch.
Task<> ClearFreerideNotification() try {
  co_await ServerApi::FreerideNotification();
} catch (const RequestCanceledException&) {
  LogCanceled("UIHomeScreen.OnClickTurnOnFreeride");
}

}  // namespace

DESCRIBE(UIHomeScreen) {
  FIELDS(bgEffect, bgEffectAlpine, bgEffectFreeride, freerideModeButton, alpineModeButton,
         freerideNotification, offerLeftBox, offerRightBox, dailyQuestModal, communityWindowTemplate,
         resortSlider, uIResortScreen, newsButton, animator);
  HANDLERS(ShowSettings, OnNewsClick, OpenCommunityPage, TriggerDailyQuest, ChangeMode, DisableEventSystem,
           EnableEventSystem);
}

void UIHomeScreen::OnEnable() {
  // An event's race may have been of the other mode.
  GameManager::Instance()->trackMode = shownMode;
}

void UIHomeScreen::Start() {
  OfferManager::Instance()->GetAllSpecialOffers();
  // From level 2 on the button is there; at level 1 it appears only if the community window is due
  // at this moment.
  newsButton->SetActive(Profile::Level > 1 || DataHolder::showCommunityWindow());
  if (!DataHolder::showCommunityWindow()) return;
  OnNewsClick();
  DataHolder::SetShowCommunityWindow(false);
}

void UIHomeScreen::OnDisable() {
  notificationQuery.request_stop();
  // The animation that would have given the input back has stopped.
  EnableEventSystem();
}

void UIHomeScreen::OnBeforeShow(ScreenParams param) {
  // The screen can be shown many times, and without the clearing its handler would be added again
  // each time. Other listeners are dropped too.
  UIMainMenu::OnSettingsClose.Clear();
  UIMainMenu::OnSettingsClose.Add(this, &UIHomeScreen::EnableResortSlider);
  OfferManager::Instance()->parentLeftBox = offerLeftBox;
  OfferManager::Instance()->parentRightBox = offerRightBox;
  RefreshChests();
  uIResortScreen->rewardStatue->GetMPRewards();
  // UnlockResort looks for offers itself once the resort is open. The welcome message and the
  // freeride badge are left to a later showing without "unlock".
  if (const std::optional<int> wonResort = param.Get<int>("unlock")) {
    uIResortScreen->UnlockResort(*wonResort);
    param.Remove("unlock");
  } else {
    ShowOptionalDialogs();
  }
  if (!HasFreerideResort()) freerideModeButton->SetActive(false);
}

Task<> UIHomeScreen::RefreshChests() try {
  co_await Profile::LoadChests();
} catch (const RequestCanceledException&) {
  // The load has said so.
}

Task<> UIHomeScreen::ShowOptionalDialogs() try {
  // Requested before the welcome message but awaited after it, so that the offer modal does not
  // come up over a message still unanswered.
  const Task<bool> offers = OfferManager::Instance()->GetAllBasicOffers();
  co_await ShowWelcomeMessage();
  co_await offers;
  if (!IsAlive()) co_return;
  OfferManager::Instance()->ShowOfferModal();
  OfferManager::Instance()->ShowSideBox();
  co_await RefreshFreerideNotification();
} catch (const RequestCanceledException&) {
  LogCanceled("UIHomeScreen.ShowOptionalDialogs");
}

Task<> UIHomeScreen::ShowWelcomeMessage() {
  if (DataHolder::welcome_message.empty()) co_return;
  // A second showing of the screen finds the message still pending while its dialog is up.
  const auto turn = welcomeFlow.TryBegin();
  if (!turn) co_return;
  co_await WaitWhile([] { return Scenes::Active()->Name() == "SplashScreen"; });
  if (!IsAlive() || DataHolder::welcome_message.empty()) co_return;
  // Copied because the message may be replaced while the dialog is up: if "A" is shown and "B"
  // arrives, the comparison below fails and "B" stays pending.
  const std::string key = DataHolder::welcome_message;
  co_await ModalWindow::Show(
      {.bodyText = Translate(key, {{"{username}", RichText::Literal(Profile::Username)}}),
       .headerText = Translate("GlobalNotifHead"),
       .firstButtonText = Translate("OK")});
  // Only a dialog that has been answered has been seen; one that went away unanswered comes again.
  if (DataHolder::welcome_message == key) DataHolder::welcome_message.clear();
}

Task<> UIHomeScreen::RefreshFreerideNotification() {
  notificationQuery.request_stop();
  // A stopped source stays stopped, so the new query needs a fresh one.
  notificationQuery = {};
  const auto rows = co_await ServerApi::GetNotificationAsync(notificationQuery.get_token());
  if (IsAlive()) freerideNotification->SetActive(HasNews(rows, NotificationGroup::Freeride));
}

void UIHomeScreen::TriggerDailyQuest(bool activate) {
  dailyQuestModal->SetActive(activate);
  PlayButton::OnSetActiveBtn.Raise(!activate);
}

void UIHomeScreen::ShowSettings() {
  UIMainMenu::OnSettingsOpen.Raise();
  resortSlider->SetEnabled(false);
}

void UIHomeScreen::EnableResortSlider() {
  resortSlider->SetEnabled(true);
}

void UIHomeScreen::OnNewsClick() {
  Instantiate(communityWindowTemplate, *this);
}

void UIHomeScreen::OpenCommunityPage() {
  Device::OpenUrl(Config().pages.community);
}

Task<> UIHomeScreen::ChangeMode() {
  const bool isAlpine = shownMode == TrackMode::Alpine;
  if (isAlpine && freerideNotification->IsActive()) co_await IntroduceFreeride();
  if (!IsAlive()) co_return;
  co_await SwitchTo(isAlpine ? TrackMode::Freeride : TrackMode::Alpine);
  if (IsAlive()) animator->SetTrigger("FadeIn");
}

Task<> UIHomeScreen::IntroduceFreeride() {
  ClearFreerideNotification();
  // The dialog needs input, which may be held back during the mode change; it is taken away again
  // afterwards for the rest of the switch.
  EnableEventSystem();
  co_await ModalWindow::ShowFreerideWindow();
  if (!IsAlive()) co_return;
  DisableEventSystem();
  freerideNotification->SetActive(false);
}

Task<> UIHomeScreen::SwitchTo(TrackMode mode) {
  const bool isFreeride = mode == TrackMode::Freeride;
  // Must come before the slider is refilled, since FillResortItemList reads the mode from the
  // GameManager.
  GameManager::Instance()->trackMode = shownMode = mode;
  freerideModeButton->SetActive(!isFreeride);
  alpineModeButton->SetActive(isFreeride);
  bgEffect->sprite = isFreeride ? bgEffectFreeride : bgEffectAlpine;
  resortSlider->ClearSlider();
  resortSlider->FillResortItemList();
  co_await resortSlider->InitializeSlider();
}

void UIHomeScreen::DisableEventSystem() {
  holdsInput = true;
  Pointer::SetEnabled(false);
}

void UIHomeScreen::EnableEventSystem() {
  // The pointer is enabled only if this screen disabled it, so a second call, or an OnDisable with
  // no input held, leaves alone a pointer that other code has switched off.
  if (std::exchange(holdsInput, false)) Pointer::SetEnabled(true);
}

}  // namespace game
