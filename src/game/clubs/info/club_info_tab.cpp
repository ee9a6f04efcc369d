/*
 * Shows a club's facts and members and carries out joining, leaving and editing. SetInfoData is
 * the entry for data: it stores the club, the player's own club id and the two callbacks, then
 * redraws everything from them. Each server action takes its turn from the shared action flow, so
 * two can't overlap. A changed form ends in a call to refresh, while joining and leaving go
 * through MembershipChanged, which also tells the clubs screen.
 */
#include "game/clubs/info/club_info_tab.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/clubs/club_api.h"
#include "game/clubs/club_data.h"
#include "game/clubs/club_logos.h"
#include "game/clubs/form/club_form.h"
#include "game/clubs/form/club_type.h"
#include "game/clubs/info/club_member_item.h"
#include "game/clubs/screen/ui_clubs_screen.h"
#include "game/core/profile/profile.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/ui_shop_screen.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"
#include "game/ui/tool_tips/modular_tool_tip.h"

namespace game {

DESCRIBE(ClubInfoTab) {
  FIELDS(defaultView, contentTransform, editButton, leaveButton, actionButton, editForm, logoImage,
         nationalityImage, description, weekActivity, donatedCards, country, membersCount, clubType,
         leaveNotAllowedToolTip, memberRow);
  HANDLERS(ShowDefaultView, ShowEditView, JoinClub, OnLeaveButtonClicked);
}

void ClubInfoTab::SetInfoData(int ownClubId, const ClubInfoData& data,
                              std::function<void()> dataRefreshCallback,
                              std::function<void()> redirectCallback) {
  playersClubId = ownClubId;
  clubData = data;
  refresh = std::move(dataRefreshCallback);
  redirect = std::move(redirectCallback);
  // Lifts the block that MembershipChanged sets with Done, now that newly read data is here.
  action.Reopen();
  ShowDefaultView();
  ShowFacts();
  ShowActions();
  FillMembersArea();
}

void ClubInfoTab::ShowFacts() {
  const NationalityData& nationality = Nationalities::GetByCode(clubData.country);
  nationalityImage->sprite = nationality.nationalityFlag;
  // The lambda owns a copy of the code, so it depends neither on the tab nor on later changes to
  // clubData.
  ShowTranslated(*country, [code = clubData.country] {
    return Nationalities::CountryName(Nationalities::GetByCode(code));
  });
  membersCount->text = fmt::format("{}/{}", clubData.num_players, clubData.max_players);
  logoImage->sprite = ClubLogos::GetByIdx(clubData.id_logo);
  description->text = RichText::Literal(clubData.description);
  weekActivity->text =
      TmpIcons::star + NumberFormatter::SeparateThousands(clubData.activity_last_7days.value_or(0));
  donatedCards->text = NumberFormatter::SeparateThousands(clubData.donated_cards_last_7days.value_or(0));
  // An input_type that Find doesn't know leaves the text as it was.
  if (const ClubType* type = ClubType::Find(clubData.input_type))
    clubType->TranslateTextField(type->viewTranslateId, true);
}

void ClubInfoTab::ShowActions() {
  leaveButton->SetActive(IsOwnClub());
  editButton->SetActive(IsOwnClub() && !Profile::ClubStatus.empty());
  // An own club id of 0 stands for no club. Such a player gets the button at 29 of 30 members, but
  // not at 30 of 30.
  actionButton->SetActive(playersClubId == 0 && clubData.num_players < clubData.max_players);
}

void ClubInfoTab::FillMembersArea() {
  // SetInfoData runs again on each refresh, and without this the old rows would stay beside the
  // new ones.
  contentTransform->DestroyChildren();
  for (int place = 1; const ClubPlayerData& member : clubData.players) {
    Instantiate<ClubMemberItem>(memberRow, contentTransform)
        ->SetMemberData(playersClubId, clubData.id_club, place++, member, refresh);
  }
}

void ClubInfoTab::ShowDefaultView() {
  defaultView->SetActive(true);
  editForm->SetActive(false);
}

void ClubInfoTab::ShowEditView() {
  defaultView->SetActive(false);
  editForm->SetActive(true);
  editForm->ShowClubEdit(clubData, [this](ClubForm::FormData data) { OnEditChangesSaved(std::move(data)); });
}

Task<> ClubInfoTab::OnEditChangesSaved(ClubForm::FormData data) try {
  const auto turn = action.TryBegin();
  if (!turn) co_return;
  // An unchanged form sends nothing and only returns to the default view. The name isn't among the
  // values sent, so an edit can't change it.
  if (data != clubData) {
    const ClubResultData answer = co_await ServerApi::EditClubAsync(
        clubData.id_club, data.description, data.logoId, data.type, data.activityNum, data.countryCode);
    if (answer.result) co_await ClubData::FlushCache(false, false, false);
    // A copy, since a refresh that needs no request replaces the callback while it runs.
    std::function{refresh}();
  }
  if (IsAlive()) ShowDefaultView();
} catch (const RequestCanceledException&) {
  LogCanceled("ClubInfoTab.OnEditChangesSaved");
}

Task<> ClubInfoTab::JoinClub() try {
  const auto turn = action.TryBegin();
  // The conditions are tested here too, whatever the button shows: the player must have no club,
  // and a club must have been set.
  if (!turn || playersClubId != 0 || clubData.id_club == 0) co_return;
  const JoinLeaveClubData answer = co_await ServerApi::JoinClubAsync(Profile::Id, clubData.id_club);
  if (answer.result) {
    co_await MembershipChanged();
    co_return;
  }
  // The server's error serves as the translation key, with a general key when it is empty.
  const ModalContent refusal{.bodyText = Translate(answer.errors.empty() ? "ClubJoinFailed" : answer.errors),
                             .firstButtonText = Translate("OK")};
  co_await ModalWindow::Show(refusal);
} catch (const RequestCanceledException&) {
  LogCanceled("ClubInfoTab.JoinClub");
}

Task<> ClubInfoTab::OnLeaveButtonClicked() try {
  const auto turn = action.TryBegin();
  if (!turn) co_return;
  ModalContent question{.bodyText = Translate("LeaveClubConfirmation")};
  const bool closesClub = IsOwnClub() && Profile::ClubStatus == CLUB_LEADER;
  if (closesClub) {
    // A leader can leave only as the last member listed, which closes the club; with 2 or more the
    // tooltip is all that happens.
    if (clubData.players.size() > 1) co_return leaveNotAllowedToolTip->PopUpToolTip();
    // The exchange moves the confirmation question up to the header and puts the removal notice in
    // the body.
    question.headerText = std::exchange(question.bodyText, Translate("ClubRemovalInfoOnLeave"));
  }
  const bool yes = closesClub ? co_await ModalWindow::ShowYesNoIrreversible(question)
                              : co_await ModalWindow::ShowYesNo(question);
  if (!yes) co_return;
  if (co_await ServerApi::LeaveClubAsync(clubData.id_club)) co_await MembershipChanged();
} catch (const RequestCanceledException&) {
  LogCanceled("ClubInfoTab.LeaveClub");
}

// A cancellation isn't caught here but in JoinClub and OnLeaveButtonClicked. The flush must come
// before the refresh is raised, or the clubs screen could read the old membership from the cache.
// redirect may be null, as the member screen passes none.
Task<> ClubInfoTab::MembershipChanged() {
  // This tab still shows the membership as it was, until the clubs screen has read the new one.
  action.Done();
  // The shop's club deal is open to members alone.
  UIShopScreen::forceRefresh = true;
  co_await ClubData::FlushCache(false, false, false);
  if (redirect) redirect();
  UIClubsScreen::OnClubsUIRefresh.Raise();
}

}  // namespace game
