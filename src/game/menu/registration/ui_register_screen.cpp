#include "game/menu/registration/ui_register_screen.h"

#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/clubs/pickers/country_picker_dialog.h"
#include "game/core/data_holder.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/profile/account_api.h"
#include "game/core/profile/profile.h"
#include "game/core/startup/player_setup.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/connection_panel.h"
#include "game/server/request_canceled_exception.h"
#include "game/tutorial/race_tutorials.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/nationalities.h"
#include "game/ui/tool_tips/modular_tool_tip.h"

namespace game {
namespace {

Task<> SetUserSettings() try {
  co_await ServerApi::ChangeUserSettingsAsync("fcm_device_token", Profile::FCMDeviceToken);
  co_await ServerApi::ChangeUserSettingsAsync("lang", Profile::Language);
} catch (const RequestCanceledException&) {
  LogCanceled("SetUserSettings");
}

/// Either answer is kept, so that the question is not asked again. One that the server refuses is asked again
/// as any action is, and the question comes back at the next start.
Task<> SendGDPRAccess(bool allowed) try {
  co_await AskUntilAgreed(
      [allowed](ServerApi::ActionKey key) { return ServerApi::SetGDPRAsync(allowed, key); },
      Translate("ConsentNotKept"));
} catch (const RequestCanceledException&) {
  LogCanceled("UIRegisterScreen.SendGDPRAccess");
}

}  // namespace

DESCRIBE(UIRegisterScreen) {
  FIELDS(username, toolTip, flagImage, countryText, form, OOUDialog, registerButton, loadingButton);
  HANDLERS(OnCountryBrowseButtonClick, OnRegisterButtonClicked, OpenOOU, RegisterOOU, StartTutorial);
}

void UIRegisterScreen::OnEnable() {
  MainMenu()->HideTopPanel();
  GameManager::Instance()->OnMainMenuLoaded.Raise();
}

void UIRegisterScreen::OnBeforeShow(ScreenParams) {
  // The game was ended while it asked, after the account had been made: it asks again, and nothing else.
  if (Profile::IsRegistered()) {
    form->SetActive(false);
    OOUDialog->SetActive(true);
    return;
  }
  LoadSystemLanguage();
  UpdateNationality(Profile::Country);
}

// From the answer straight to the tutorial's first race, or home for a player who has raced it.
Task<> UIRegisterScreen::StartTutorial() {
  if (const Ref<TutorialStateHandler> tutorial = Tutorial()) co_await tutorial->WaitUntilSettled();
  if (!IsAlive() || !Tutorial()) co_return;
  const Ref<FirstStartTutorial> first = Scenes::FindFirst<FirstStartTutorial>();
  if (first && Tutorial()->CurrentState() == first->state) {
    first->StartTutorialSequence();
  } else {
    MainMenu()->ShowScreen(ScreenName::Home);
  }
}

void UIRegisterScreen::UpdateNationality(const std::string& code) {
  const NationalityData& nationality = Nationalities::GetByCode(code);
  flagImage->sprite = nationality.nationalityFlag;
  countryText->text = Nationalities::CountryName(nationality);
  Profile::Country = nationality.nationalityNameShortcut;
}

Task<> UIRegisterScreen::OnCountryBrowseButtonClick() {
  const std::string code = co_await CountryPickerDialog::Show(Profile::Country, true);
  if (IsAlive()) UpdateNationality(code);
}

void UIRegisterScreen::OnRegisterButtonClicked() {
  if (username->text.empty()) return ShowError("emptyName");
  HandleRegistration(username->text);
}

Task<> UIRegisterScreen::HandleRegistration(std::string name) try {
  ShowBusy(true);
  // The attribution tells the group that the new account belongs to.
  co_await StartSocialAndAttribution();
  const RegisterData answer = co_await Profile::RegisterNewUser(name, Profile::Country);
  if (!IsAlive()) co_return;

  if (Profile::IsRegistered()) {
    FinishRegistration();
  } else {
    ShowError(answer.errors.value_or("RegistrationFailed"));
    ShowBusy(false);
  }
} catch (const RequestCanceledException&) {
  LogCanceled("HandleRegistration");
} catch (const std::exception&) {
  // The account may exist by now. Start-up finds out, where a second try here could make another.
  Log::Exception(std::current_exception());
  if (IsAlive()) GameManager::RestartApp();
}

void UIRegisterScreen::FinishRegistration() {
  SetUserSettings();
  DataHolder::SetSelectedLanguage(Profile::Language);
  LogUserDevice("UIRegisterScreen");
  GameManager::Instance()->RegistrationNeeded = false;
  OOUDialog->SetActive(true);
}

void UIRegisterScreen::ShowBusy(bool busy) {
  loadingButton->SetActive(busy);
  registerButton->SetActive(!busy);
}

void UIRegisterScreen::ShowError(const std::string& textKey) {
  toolTip->PopUpToolTip(Localisator::Translate(textKey));
}

void UIRegisterScreen::OpenOOU() {
  Device::OpenUrl(Config().pages.privacy);
}

void UIRegisterScreen::RegisterOOU(bool allowed) {
  if (GameManager::Instance()->RegistrationNeeded) return;
  Profile::Consent = allowed;
  Profile::ConsentAnswered = true;
  SendGDPRAccess(allowed);
}

}  // namespace game
