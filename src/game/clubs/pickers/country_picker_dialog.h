#pragma once

#include "game/clubs/pickers/picker_dialog.h"

namespace game {

class CountryPickerDialog : public PickerDialog {
  COMPONENT(CountryPickerDialog, PickerDialog)
 public:
  /// Gives the code that is chosen when the dialog closes.
  static Task<std::string> Show(std::string selectedCountryCode, bool onlyActualCountries);

 private:
  Task<std::string> Pick(std::string code, bool onlyActualCountries);

  Ref<Text> selectedCountryText;
  std::string selectedCountryCode;
};

}  // namespace game
