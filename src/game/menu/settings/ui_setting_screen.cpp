/*
 * Shows the stored settings in toggles and carries the player's changes back into the game, the
 * storage and the server. Enabling the screen loads the settings; after that, ghost and tracker
 * taps change only the game manager's flags, while music, sound and vibration taps are passed on
 * at once. The close button saves the flags and sends what differs. A language change is noticed
 * only on closing, by comparison with the value remembered in oldLanguage. InSlalomScene selects
 * the reduced variant for a race, which skips the account texts and the notification settings.
 */
#include "game/menu/settings/ui_setting_screen.h"

#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/data_holder.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/profile/account_api.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"

namespace game {
namespace {

constexpr const char* OPTIONS_LANGUAGE = "lang";
constexpr const char* PUSH_NOTIFICATION = "push_notification";
constexpr const char* PUSH_OPEN_CHEST = "push_open_chest";

// The strings are taken by value because callers start the task without awaiting it, so it has to
// own them past the caller's return. A canceled request is only logged.
Task<> StoreSettingsValue(std::string columnType, std::string columnValue) try {
  co_await ServerApi::ChangeUserSettingsAsync(columnType, columnValue);
} catch (const RequestCanceledException&) {
  LogCanceled("UISettingScreen.StoreSettingsValue");
}

// Optional toggles may be empty, and those are passed over.
void ShowState(Ref<Toggle> toggle, bool on) {
  if (toggle) toggle->isOn = on;
}

}  // namespace

DESCRIBE(UISettingScreen) {
  FIELDS(InSlalomScene, ghostToggle, trackerToggle);
  OPTIONAL_FIELDS(optionsTab, notificationsTab, languageWindow, musicToggle, vibrateToggle, sfxToggle,
                  chestReadyT, gameInformationT, languageButtonText, UserID, appVersion);
  HANDLERS(OnOptionsTabClick, OnNotificationsTabClick, SetGhost, SetTracker, ToggleMusic, ToggleSFX,
           ToggleVibrations, CloseButtonPressed, OpenLanguageTable, CloseLanguageTable,
           OpenTermsAndConditions, OpenPrivacyPolicy, OpenEnginePolicy, OpenDiscordPolicy);
}

void UISettingScreen::OnEnable() {
  if (!InSlalomScene) ShowAccount();
  LoadPreviousSettings();
  oldLanguage.reset();
}

void UISettingScreen::LoadPreviousSettings() {
  const SettingsData settings = DataHolder::settingsData();
  // The flags go to the game manager first, because ApplyRaceAids reads them from there and not
  // from the settings.
  SetGhost(settings.GhostActive());
  SetTracker(settings.GateTrackerActive());
  ApplyRaceAids();

  ShowState(ghostToggle, settings.GhostActive());
  ShowState(trackerToggle, settings.GateTrackerActive());
  ShowState(chestReadyT, settings.ChestReady());
  ShowState(gameInformationT, settings.GameInformation());
  ShowState(musicToggle, AudioManager::Instance()->MusicEnabled());
  ShowState(sfxToggle, AudioManager::Instance()->SfxEnabled());
  ShowState(vibrateToggle, DataHolder::VibrationSettings());
}

void UISettingScreen::CloseButtonPressed() {
  SettingsData settings = DataHolder::settingsData();
  // Ghost and tracker are saved from the game manager's flags, which the toggle handlers write,
  // and not from the toggles themselves.
  settings.ghostActive = GameManager::Instance()->GhostOn;
  settings.gateTrackerActive = GameManager::Instance()->TrackerOn;
  // Has to run before SetSettingsData: it compares the toggles with the stored values still in
  // this copy and writes the differences into it.
  if (!InSlalomScene) SendChangedNotifications(settings);
  ApplyRaceAids();
  DataHolder::SetSettingsData(settings);

  DataHolder::SetSelectedLanguage(Profile::Language);
  // Going from one language to another and back within a visit sends nothing, since only the first
  // and the last value are compared.
  if (oldLanguage && *oldLanguage != Profile::Language)
    StoreSettingsValue(OPTIONS_LANGUAGE, Profile::Language);
  oldLanguage.reset();
  if (languageWindow) CloseLanguageTable();

  UIMainMenu::OnSettingsClose.Raise();
  SetActive(false);
}

void UISettingScreen::SetGhost(bool on) {
  GameManager::Instance()->GhostOn = on;
}

void UISettingScreen::SetTracker(bool on) {
  GameManager::Instance()->TrackerOn = on;
}

void UISettingScreen::ToggleMusic(bool on) {
  AudioManager::Instance()->SetMusicEnabled(on);
  AudioManager::Instance()->PlayMusic(on);
}

void UISettingScreen::ToggleSFX(bool on) {
  AudioManager::Instance()->SetSfxEnabled(on);
}

void UISettingScreen::ToggleVibrations(bool on) {
  DataHolder::SetVibrationSettings(on);
}

void UISettingScreen::OpenLanguageTable() {
  // A second opening in the same visit keeps the first language; overwriting it would hide a
  // change made in between from the comparison on closing.
  if (!oldLanguage) oldLanguage = Profile::Language;
  languageWindow->SetActive(true);
}

void UISettingScreen::CloseLanguageTable() {
  languageWindow->SetActive(false);
}

void UISettingScreen::OpenTermsAndConditions() {
  Device::OpenUrl(Config().pages.terms);
}

void UISettingScreen::OpenPrivacyPolicy() {
  Device::OpenUrl(Config().pages.privacy);
}

void UISettingScreen::OpenEnginePolicy() {
  Device::OpenUrl(Config().pages.enginePolicy);
}

void UISettingScreen::OpenDiscordPolicy() {
  Device::OpenUrl(Config().pages.chat);
}

void UISettingScreen::ShowAccount() {
  ShowTranslated(*appVersion, [] { return Translate("SettingsAppVersion", {{"%s", Config().version}}); });
  ShowTranslated(*UserID,
                 [id = Profile::Id] { return Translate("SettingsPlayerId", {{"%s", std::to_string(id)}}); });
  languageButtonText->text = Languages::GetByCode(Profile::Language).languageName;
}

void UISettingScreen::ApplyRaceAids() {
  // The tutorial's races decide for themselves.
  if (!InSlalomScene || !TutorialReached(TutorialState::CLICKTOSTARTOPENCHEST)) return;
  OnRaceAidsChanged.Raise(GameManager::Instance()->GhostOn, GameManager::Instance()->TrackerOn);
}

// Called only outside a race, since both toggles are used without a check. Each setting that
// differs is sent as its own request, with "1" for on and "0" for off.
void UISettingScreen::SendChangedNotifications(SettingsData& settings) {
  if (chestReadyT->isOn != settings.ChestReady()) {
    settings.chestReady = chestReadyT->isOn;
    StoreSettingsValue(PUSH_OPEN_CHEST, chestReadyT->isOn ? "1" : "0");
  }
  if (gameInformationT->isOn != settings.GameInformation()) {
    settings.gameInformation = gameInformationT->isOn;
    StoreSettingsValue(PUSH_NOTIFICATION, gameInformationT->isOn ? "1" : "0");
  }
}

}  // namespace game
