/*
 * Searches for clubs by name, by filter or with neither, and lists what the server finds. Every
 * search goes through LoadSearchResults, which runs one at a time: `running` is the search under
 * way and `waiting` the one that follows it. Enabling the tab resets the filter to its defaults
 * and starts a search with an empty query. The country is picked in a separate dialog and kept in
 * `selectedCountry` until the filter is used.
 */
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
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"
#include "game/ui/tool_tips/click_outside_to_close.h"
#include "game/ui/tool_tips/tool_tip_window.h"
#include "game/ui/widgets/amount_selector.h"

namespace game {
namespace {

// In characters, not bytes: "Łód" is long enough with three characters, though it takes five
// bytes.
constexpr size_t SHORTEST_SEARCH = 3;

}  // namespace

// A filter wins over a name, and an empty query asks for the default list.
Task<ClubsInfoData> SearchClubsTab::Find(Query query) {
  if (const std::optional<Filter>& filter = query.filter) {
    return ServerApi::SearchClubByFilterAsync(filter->minMembers, filter->maxMembers, filter->minActivity,
                                              filter->onlyAvailable, filter->country);
  }
  return query.name.empty() ? ServerApi::SearchClubDefault() : ServerApi::SearchClubByNameAsync(query.name);
}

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
  LoadSearchResults({});
}

// A short name brings up the tooltip and sends nothing. An emptied field does neither, so the list
// stays as it is.
void SearchClubsTab::OnSearchBarEdit() {
  const std::string name = nameInput->text;
  if (Utf8::Length(name) >= SHORTEST_SEARCH) {
    LoadSearchResults({.name = name});
  } else if (!name.empty()) {
    clubNameTooltip->ShowToolTip();
  }
}

void SearchClubsTab::OnAdvancedSearchClicked() {
  HideAdvancedSearchDropdown();
  LoadSearchResults({.filter = Filter{minMembers->Amount(), maxMembers->Amount(), activityNum->Amount(),
                                      onlyAvailableToggle->isOn, selectedCountry}});
}

Task<> SearchClubsTab::OnCountryBrowseButtonClick() {
  // The picker lies outside the dropdown, so the watcher is off while the player taps in it.
  clickWatcherAS->SetEnabled(false);
  // Closing the picker without a new choice returns the current code, so the selection then stays
  // the same.
  const std::string code = co_await CountryPickerDialog::Show(selectedCountry, false);
  if (!IsAlive()) co_return;
  SelectCountry(code);
  clickWatcherAS->SetEnabled(true);
}

void SearchClubsTab::SelectCountry(const std::string& code) {
  const NationalityData& country = Nationalities::GetByCode(code);
  selectedCountry = country.nationalityNameShortcut;
  countryImage->sprite = country.nationalityFlag;
  // The code is captured by value, because the parameter may be gone when the function runs.
  ShowTranslated(*countryName, [code] { return Nationalities::CountryName(Nationalities::GetByCode(code)); });
}

// The list must answer what the field and the filter say, so a search asked for meanwhile runs once this one
// is in, and its list alone is shown. The same search asked for again sends nothing more.
Task<> SearchClubsTab::LoadSearchResults(Query query) try {
  if (searching.IsRunning()) {
    // If A runs and B is asked for, B waits; C then takes B's place. Asking for A again instead
    // clears the wait, so A's own list is shown.
    waiting = query == running ? std::nullopt : std::optional(std::move(query));
    co_return;
  }
  const auto turn = searching.TryBegin();
  // The turn is held over the whole loop. Each pass takes the waiting search out, so one that
  // arrives during the next request is seen as new.
  for (std::optional<Query> next = std::move(query); next; next = std::exchange(waiting, std::nullopt)) {
    running = std::move(*next);
    contentTransform->DestroyChildren();
    Task<ClubsInfoData> found = Find(running);
    Task<int> ownClubId = ClubData::GetClubId();
    // Both requests run side by side under one loading display, and the awaits below then only
    // collect their results.
    co_await ShowLoading(WhenAll(std::vector<Task<>>{found, ownClubId}), viewport, CLEAR);
    const ClubsInfoData answer = co_await found;
    if (!IsAlive()) co_return;
    // Only a failed search has no count; it must not read as one that found nothing.
    if (!waiting && answer.count_clubs) FillClubsArea(co_await ownClubId, answer.list_clubs);
  }
} catch (const RequestCanceledException&) {
  // Left in place, the old search would suppress the list of the next one and then run after it.
  waiting.reset();
  LogCanceled("SearchClubsTab.LoadSearchResults");
}

// Expects an emptied area, which LoadSearchResults sees to before the request. With no clubs, only
// the notice is placed; otherwise the header comes before the rows.
void SearchClubsTab::FillClubsArea(int playersClubId, const std::vector<ClubInfoData>& clubsData) {
  (clubsData.empty() ? noClubsFoundTemplate : headerTemplate).Instantiate(contentTransform, true);
  for (int place = 0; const ClubInfoData& club : clubsData)
    Instantiate<ClubItem>(clubItemTemplate, contentTransform)->SetClubData(place++, playersClubId, club);
}

}  // namespace game
