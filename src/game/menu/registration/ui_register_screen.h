#pragma once

#include "game/menu/shell/ui_menu_screen.h"

namespace game {

class ModularToolTip;

/// The first screen of a player without an account: a name, a country, and then the consent to data
/// processing. A player whose account exists but who never answered that question is asked it here alone.
class UIRegisterScreen : public UIMenuScreen {
  COMPONENT(UIRegisterScreen, UIMenuScreen)
 public:
  void OnEnable() override;
  void OnBeforeShow(ScreenParams param) override;

 private:
  Task<> OnCountryBrowseButtonClick();
  void OnRegisterButtonClicked();
  void OpenOOU();
  void RegisterOOU(bool allowed);
  Task<> StartTutorial();

  void UpdateNationality(const std::string& code);
  Task<> HandleRegistration(std::string name);
  void FinishRegistration();
  void ShowBusy(bool busy);
  void ShowError(const std::string& textKey);

  Ref<TextField> username;
  Ref<ModularToolTip> toolTip;
  Ref<Image> flagImage;
  Ref<Text> countryText;
  /// The name and the country, left out where only the question of the data is asked.
  Ref<Object> form;
  /// Asks for the consent, once the account exists.
  Ref<Object> OOUDialog;
  Ref<Object> registerButton;
  Ref<Object> loadingButton;
};

}  // namespace game
