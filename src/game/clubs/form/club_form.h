/*
 * Declares a form whose caller opens it with ShowClubCreate or ShowClubEdit and gets the entries
 * back through the action passed along. One of the two must run before the player can confirm,
 * since they set that action.
 */
#pragma once

#include <functional>

#include "game/clubs/club_records.h"
#include "game/prelude.h"

namespace game {

class AmountSelector;
class ClubTypeSelector;
class ModularToolTip;

/// The form for founding a club and for changing one.
class ClubForm : public Component {
  COMPONENT(ClubForm, Component)

 public:
  struct FormData {
    std::string name, description;
    int logoId = 0, type = 0, activityNum = 0;
    std::string countryCode;

    // Lets a caller see whether an edit changed anything.
    bool operator==(const ClubInfoData& club) const;
  };
  using ClubFormAction = std::function<void(FormData)>;

  void ShowClubCreate(int clubCreateFee, ClubFormAction onConfirm);
  void ShowClubEdit(const ClubInfoData& data, ClubFormAction onConfirm);
  void ShowNameError(const std::string& message);

  void OnEnable() override;

 private:
  void Fill(const FormData& data);
  void ChangeLogo(int logoId);
  void ChangeCountry(const std::string& code);
  Task<> OnLogoBrowseButtonClick();
  Task<> OnCountryBrowseButtonClick();
  void OnConfirmButtonClick();

  Ref<Text> header, countryName, confirmButtonText;
  /// The name's row, which only founding shows.
  Ref<Object> clubName;
  Ref<TextField> clubNameInput, descriptionInput;
  Ref<ClubTypeSelector> typeSelector;
  Ref<AmountSelector> activitySelector;
  Ref<Image> logoImage, countryImage;
  Ref<ModularToolTip> nameErrorMsg;
  Ref<ScrollView> scrollView;
  // Kept here because the image holds a sprite, from which the id cannot be read back.
  int currentLogoId = 0;
  std::string countryCode;
  // Replaced by each Show call. Calling it while empty would throw std::bad_function_call.
  ClubFormAction onConfirmAction;
};

}  // namespace game
