/*
 * Lists countries as flags in a dialog and, once it closes, gives back the code picked last.
 */
#include "game/clubs/pickers/country_picker_dialog.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/ui/text/nationalities.h"

namespace game {

DESCRIBE(CountryPickerDialog) {
  FIELDS(selectedCountryText);
}

Task<std::string> CountryPickerDialog::Show(std::string selectedCountryCode, bool onlyActualCountries) {
  return Instantiate<CountryPickerDialog>("Clubs/Prefabs/CountryPickerDialog")
      ->Pick(std::move(selectedCountryCode), onlyActualCountries);
}

Task<std::string> CountryPickerDialog::Pick(std::string code, bool onlyActualCountries) {
  selectedCountryCode = std::move(code);
  for (const NationalityData& country : Nationalities::All()) {
    if (onlyActualCountries && !country.actualCountry) continue;
    // Holds a reference to the list's entry, so that entry must outlive the dialog.
    const auto choose = [this, &country] {
      selectedCountryCode = country.nationalityNameShortcut;
      selectedCountryText->text = Nationalities::CountryName(country);
    };
    const bool chosen = country.nationalityNameShortcut == selectedCountryCode;
    const Ref<Object> item = AddItem(country.nationalityFlag, chosen, choose);
    item->name = country.nationalityNameShortcut;
    item->GetInChildren<Text>()->text = Nationalities::CountryName(country);
    // AddItem does not report the starting choice, so it is applied by hand to show the country's
    // name. If no offered country has the given code and nothing is picked, that code is returned
    // as it came.
    if (chosen) choose();
  }
  co_await WaitUntilClosed();
  co_return selectedCountryCode;
}

}  // namespace game
