#include "game/clubs/search/search_clubs_tab.h"

#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/clubs/club_api.h"
#include "game/clubs/club_data.h"
#include "game/clubs/pickers/country_picker_dialog.h"
#include "game/clubs/search/club_item.h"
#include "game/core/profile/profile.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/nationalities.h"
#include "game/ui/tool_tips/click_outside_to_close.h"
#include "game/ui/tool_tips/tool_tip_window.h"
#include "game/ui/widgets/amount_selector.h"

namespace game {
namespace {

constexpr size_t SHORTEST_SEARCH = 3;

}  // namespace

DESCRIBE(SearchClubsTab) {
  FIELDS(advancedSearchDropdown, contentTransform, viewport, clubNameTooltip, clubItemTemplate,
         headerTemplate, noClubsFoundTemplate, clickWatcherAS, nameInput, countryImage, countryName,
         minMembers, maxMembers, activityNum, onlyAvailableToggle, defaultSearchValues);
  HANDLERS(OnSearchBarEdit, OnAdvancedSearchClicked, OnCountryBrowseButtonClick, ShowAdvancedSearchDropdown,
           HideAdvancedSearchDropdown);
}

void SearchClubsTab::OnEnable() {
  SelectCountry(Profile::Country);
  minMembers->SetAmount(defaultSearchValues.minMembersCount);
  maxMembers->SetAmount(defaultSearchValues.maxMembersCount);
  activityNum->SetAmount(defaultSearchValues.activityNum);
  onlyAvailableToggle->isOn = defaultSearchValues.availableClubs;
  HideAdvancedSearchDropdown();
  LoadSearchResults(ServerApi::SearchClubDefault);
}

void SearchClubsTab::OnSearchBarEdit() {
  const std::string name = nameInput->text;
  if (Utf8::Length(name) >= SHORTEST_SEARCH) {
    LoadSearchResults([name] { return ServerApi::SearchClubByNameAsync(name); });
  } else if (!name.empty()) {
    clubNameTooltip->ShowToolTip();
  }
}

void SearchClubsTab::OnAdvancedSearchClicked() {
  HideAdvancedSearchDropdown();
  LoadSearchResults([this] {
    return ServerApi::SearchClubByFilterAsync(minMembers->Amount(), maxMembers->Amount(),
                                              activityNum->Amount(), onlyAvailableToggle->isOn,
                                              selectedCountry);
  });
}

Task<> SearchClubsTab::OnCountryBrowseButtonClick() {
  clickWatcherAS->SetEnabled(false);
  const std::string code = co_await CountryPickerDialog::Show(selectedCountry, false);
  if (!IsAlive()) co_return;
  SelectCountry(code);
  clickWatcherAS->SetEnabled(true);
}

void SearchClubsTab::SelectCountry(const std::string& code) {
  const NationalityData& country = Nationalities::GetByCode(code);
  selectedCountry = country.nationalityNameShortcut;
  countryImage->sprite = country.nationalityFlag;
  countryName->text = Nationalities::CountryName(country);
}

Task<> SearchClubsTab::LoadSearchResults(std::function<Task<ClubsInfoData>()> search) try {
  const auto turn = searching.TryBegin();
  if (!turn) co_return;
  contentTransform->DestroyChildren();
  Task<ClubsInfoData> found = search();
  Task<int> ownClubId = ClubData::GetClubId();
  co_await ShowLoading(WhenAll(std::vector<Task<>>{found, ownClubId}), viewport, CLEAR);
  const ClubsInfoData answer = co_await found;
  // Only a failed search has no count; it must not read as one that found nothing.
  if (IsAlive() && answer.count_clubs) FillClubsArea(co_await ownClubId, answer.list_clubs);
} catch (const RequestCanceledException&) {
  LogCanceled("SearchClubsTab.LoadSearchResults");
}

void SearchClubsTab::FillClubsArea(int playersClubId, const std::vector<ClubInfoData>& clubsData) {
  (clubsData.empty() ? noClubsFoundTemplate : headerTemplate).Instantiate(contentTransform, true);
  for (int place = 0; const ClubInfoData& club : clubsData)
    Instantiate<ClubItem>(clubItemTemplate, contentTransform)->SetClubData(place++, playersClubId, club);
}

}  // namespace game
