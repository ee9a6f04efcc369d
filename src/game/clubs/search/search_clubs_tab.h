#pragma once

#include <optional>

#include "game/clubs/club_records.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class AmountSelector;
class ClickOutsideToClose;
class ToolTipWindow;

/// Finds clubs by name or by a filter. A search that is asked for while another runs waits for it, and only
/// the last of those runs then.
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
  struct Filter {
    int minMembers = 0, maxMembers = 0, minActivity = 0;
    bool onlyAvailable = false;
    std::string country;
    bool operator==(const Filter&) const = default;
  };
  /// A search as the player asked for it: by the filter, else by the name, else the server's own choice.
  struct Query {
    std::string name;
    std::optional<Filter> filter;
    bool operator==(const Query&) const = default;
  };

  void OnSearchBarEdit();
  void OnAdvancedSearchClicked();
  Task<> OnCountryBrowseButtonClick();
  void ShowAdvancedSearchDropdown() { advancedSearchDropdown->SetActive(true); }
  void HideAdvancedSearchDropdown() { advancedSearchDropdown->SetActive(false); }
  void SelectCountry(const std::string& code);
  static Task<ClubsInfoData> Find(Query query);
  Task<> LoadSearchResults(Query query);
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
  Query running;
  std::optional<Query> waiting;
};

}  // namespace game
