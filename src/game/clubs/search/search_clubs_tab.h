#pragma once

#include <functional>

#include "game/clubs/club_records.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class AmountSelector;
class ClickOutsideToClose;
class ToolTipWindow;

/// Finds clubs by name or by a filter. A search that is asked for while another runs is dropped.
class SearchClubsTab : public Component {
  COMPONENT(SearchClubsTab, Component)

 public:
  void OnEnable() override;

 private:
  struct SearchInputs {
    int minMembersCount = 0, maxMembersCount = 0, activityNum = 0;
    bool availableClubs = false;
    RECORD(minMembersCount, maxMembersCount, activityNum, availableClubs)
  };

  void OnSearchBarEdit();
  void OnAdvancedSearchClicked();
  Task<> OnCountryBrowseButtonClick();
  void ShowAdvancedSearchDropdown() { advancedSearchDropdown->SetActive(true); }
  void HideAdvancedSearchDropdown() { advancedSearchDropdown->SetActive(false); }
  void SelectCountry(const std::string& code);
  Task<> LoadSearchResults(std::function<Task<ClubsInfoData>()> search);
  void FillClubsArea(int playersClubId, const std::vector<ClubInfoData>& clubsData);

  Ref<Object> advancedSearchDropdown, contentTransform, viewport;
  Ref<ToolTipWindow> clubNameTooltip;
  Template clubItemTemplate, headerTemplate, noClubsFoundTemplate;
  Ref<ClickOutsideToClose> clickWatcherAS;
  Ref<TextField> nameInput;
  Ref<Image> countryImage;
  Ref<Text> countryName;
  Ref<AmountSelector> minMembers, maxMembers, activityNum;
  Ref<Toggle> onlyAvailableToggle;
  SearchInputs defaultSearchValues;
  std::string selectedCountry;
  SingleFlow searching;
};

}  // namespace game
