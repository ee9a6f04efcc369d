#pragma once

#include <optional>

#include "game/menu/shell/ui_menu_screen.h"

namespace game {

struct SettingsData;

/// The settings: over the home screen with everything, and in a paused race with only the aids and the sound.
class UISettingScreen : public UIMenuScreen {
  COMPONENT(UISettingScreen, UIMenuScreen)

 public:
  void OnEnable() override;

  /// Brings the stored settings into the toggles, the game manager and a running race.
  void LoadPreviousSettings();
  void CloseButtonPressed();

  bool InSlalomScene = false;
  /// Raised in a race with whether the ghost and the gate tracker are to be seen.
  Event<bool, bool> OnRaceAidsChanged;

 private:
  void OnOptionsTabClick(bool selected) { optionsTab->SetActive(selected); }
  void OnNotificationsTabClick(bool selected) { notificationsTab->SetActive(selected); }
  static void SetGhost(bool on);
  static void SetTracker(bool on);
  static void ToggleMusic(bool on);
  static void ToggleSFX(bool on);
  static void ToggleVibrations(bool on);
  void OpenLanguageTable();
  void CloseLanguageTable();
  static void OpenTermsAndConditions();
  static void OpenPrivacyPolicy();
  static void OpenEnginePolicy();
  static void OpenDiscordPolicy();

  void ShowAccount();
  void ApplyRaceAids();
  void SendChangedNotifications(SettingsData& settings);

  Ref<Object> optionsTab, notificationsTab, languageWindow;
  Ref<Toggle> ghostToggle, trackerToggle, musicToggle, vibrateToggle, sfxToggle, chestReadyT,
      gameInformationT;
  Ref<Text> languageButtonText, UserID, appVersion;
  /// The language as it was when the table was first opened in this visit.
  std::optional<std::string> oldLanguage;
};

}  // namespace game
