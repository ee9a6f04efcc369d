/*
 * Fills the club form for founding or editing and hands the player's entries to the caller's
 * action. Both Show methods go through Fill, which loads the inputs and selectors; the logo and
 * the country code are kept in fields, because their widgets show only a picture and a name.
 * Confirming gathers everything into a FormData. The form sends nothing itself, and the caller
 * reports a refused name through ShowNameError.
 */
#include "game/clubs/form/club_form.h"

#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/clubs/club_logos.h"
#include "game/clubs/form/club_type.h"
#include "game/clubs/pickers/country_picker_dialog.h"
#include "game/clubs/pickers/logo_picker_dialog.h"
#include "game/core/profile/profile.h"
#include "game/shop/ui_shop_screen.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"
#include "game/ui/tool_tips/modular_tool_tip.h"
#include "game/ui/widgets/amount_selector.h"

namespace game {
namespace {

constexpr int MIN_CLUBNAME_LENGTH = 3;
constexpr int MAX_CLUBNAME_LENGTH = 13;
constexpr int MAX_DESCRIPTION_LENGTH = 300;
constexpr int DEFAULT_LOGO_ID = 1;
constexpr int DEFAULT_ACTIVITY = 100;

std::string ClubNameRestrictionText() {
  // Minimum before maximum: both use the same placeholder, so only their order tells them apart.
  return Translate("ClubDescriptionRestriction", {{"%s", std::to_string(MIN_CLUBNAME_LENGTH)},
                                                  {"%s", std::to_string(MAX_CLUBNAME_LENGTH)}});
}

void Restrict(TextField& field, int limit, std::function<std::string()> hint) {
  field.characterLimit = limit;
  ShowTranslated(*field.placeholder->Get<Text>(), std::move(hint));
}

}  // namespace

DESCRIBE(ClubForm) {
  FIELDS(header, countryName, confirmButtonText, clubName, clubNameInput, descriptionInput, typeSelector,
         activitySelector, logoImage, countryImage, nameErrorMsg, scrollView);
  HANDLERS(OnLogoBrowseButtonClick, OnCountryBrowseButtonClick, OnConfirmButtonClick);
}

bool ClubForm::FormData::operator==(const ClubInfoData& club) const {
  // Compares just what the form can hold; the club's id, members and figures play no part.
  return name == club.name && description == club.description && logoId == club.id_logo &&
         type == club.input_type && activityNum == club.min_activity && countryCode == club.country;
}

void ClubForm::OnEnable() {
  Restrict(*clubNameInput, MAX_CLUBNAME_LENGTH, ClubNameRestrictionText);
  Restrict(*descriptionInput, MAX_DESCRIPTION_LENGTH, [] {
    return Translate("ClubDescriptionPlaceholder", {{"%s", std::to_string(MAX_DESCRIPTION_LENGTH)}});
  });
  // Clears a name error left from the last time the form was open.
  nameErrorMsg->Hide();
}

void ClubForm::ShowClubCreate(int clubCreateFee, ClubFormAction onConfirm) {
  ShowTranslated(*header, "CreateClub");
  clubName->SetActive(true);
  Fill({.logoId = DEFAULT_LOGO_ID, .activityNum = DEFAULT_ACTIVITY, .countryCode = Profile::Country});
  // Must follow Fill, which has just set the type to FormData's default of 0, a kind that does not
  // exist. This puts the first kind on offer in its place.
  typeSelector->ResetType();
  onConfirmAction = std::move(onConfirm);
  ShowTranslated(*confirmButtonText, [clubCreateFee] {
    return fmt::format("<size=75%><#C9FA9A>{}\n<size=100%><#FFFFFF>{}{}", Translate("CreateClub"),
                       NumberFormatter::SeparateThousands(clubCreateFee), TmpIcons::coin);
  });
}

void ClubForm::ShowClubEdit(const ClubInfoData& data, ClubFormAction onConfirm) {
  ShowTranslated(*header, "EditClub");
  clubName->SetActive(false);
  // The name is filled in although its row is hidden, so the confirmed data carries the club's
  // present name and can compare equal to the club.
  Fill({data.name, data.description, data.id_logo, data.input_type, data.min_activity, data.country});
  onConfirmAction = std::move(onConfirm);
  ShowTranslated(*confirmButtonText, "SaveChanges");
}

void ClubForm::ShowNameError(const std::string& message) {
  // The message belongs to the name, which may be scrolled out of view when the player confirms.
  scrollView->ScrollToTop();
  nameErrorMsg->PopUpToolTip(message);
}

void ClubForm::Fill(const FormData& data) {
  clubNameInput->SetText(data.name);
  descriptionInput->SetText(data.description);
  ChangeLogo(data.logoId);
  typeSelector->SetSelectedType(data.type);
  activitySelector->SetAmount(data.activityNum);
  ChangeCountry(data.countryCode);
}

void ClubForm::ChangeLogo(int logoId) {
  currentLogoId = logoId;
  logoImage->sprite = ClubLogos::GetByIdx(logoId);
}

void ClubForm::ChangeCountry(const std::string& code) {
  countryCode = code;
  const NationalityData& country = Nationalities::GetByCode(code);
  countryImage->sprite = country.nationalityFlag;
  // Captures a copy of the code, since the text may be built again after the caller's string is
  // gone.
  ShowTranslated(*countryName, [code] {
    return Utf8::ToUpper(Nationalities::CountryName(Nationalities::GetByCode(code)));
  });
}

Task<> ClubForm::OnLogoBrowseButtonClick() {
  const int logoId = co_await LogoPickerDialog::Show(currentLogoId);
  // The form may have been destroyed while the dialog was open, so its members must not be touched
  // before this check.
  if (IsAlive()) ChangeLogo(logoId);
}

Task<> ClubForm::OnCountryBrowseButtonClick() {
  const std::string code = co_await CountryPickerDialog::Show(countryCode, false);
  if (IsAlive()) ChangeCountry(code);
}

void ClubForm::OnConfirmButtonClick() {
  // Counts characters, not bytes: "Zoé" takes four bytes but has length 3 and is long enough.
  const size_t length = Utf8::Length(clubNameInput->text);
  // Both limits are allowed lengths, so 3 and 13 pass. A hidden row means editing, where the name
  // cannot be changed and is not checked.
  if (clubName->IsActive() && (length < MIN_CLUBNAME_LENGTH || length > MAX_CLUBNAME_LENGTH))
    return ShowNameError(ClubNameRestrictionText());
  onConfirmAction({clubNameInput->text, descriptionInput->text, currentLogoId, typeSelector->SelectedType(),
                   activitySelector->Amount(), countryCode});
  UIShopScreen::forceRefresh = true;
}

}  // namespace game
