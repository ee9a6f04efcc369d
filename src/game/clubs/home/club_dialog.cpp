/*
 * Fills one dialog with either the club room's donors or the members' activity for the chest. Both
 * ways set the mode and the info text first, ask the server, and build rows only once a list has
 * arrived, so a failed load leaves none behind for a retry to double. The optional chest status is
 * the mode: AskAgain reads it to repeat the right request.
 */
#include "game/clubs/home/club_dialog.h"

#include "engine/scene/describe.h"
#include "game/clubs/club_api.h"
#include "game/clubs/info/club_member_item.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/text/localisator.h"
#include "game/ui/tool_tips/tool_tip_window.h"

namespace game {

DESCRIBE(ClubDialog) {
  FIELDS(contentTransform, list, notLoaded, collectReadyTxt, timeEndsTxt, countdownCtrl, tooltip, memberRow);
  HANDLERS(OnInfoClick, AskAgain);
}

Task<> ClubDialog::InitializeClubroom() try {
  chest.reset();
  explanation = Translate("WeekContributionsDescription", {{"%s", "2-5"}});
  const std::optional<ClubroomDonationsData> donations = co_await ServerApi::GetClubroomDonationsAsync();
  if (!IsAlive() || !ShowLoaded(donations.has_value())) co_return;
  // Places count from 1 in the order the server lists the donors; nothing is sorted here.
  for (int place = 1; const ClubroomDonationData& donor : donations->list_donated)
    Instantiate<SimpleClubMemberItem>(memberRow, contentTransform)->SetClubroomMemberData(place++, donor);
} catch (const RequestCanceledException&) {
  LogCanceled("ClubDialog.InitializeClubroom");
}

Task<> ClubDialog::InitializeClubchest(ClubchestStatusData clubchestData) try {
  // Kept for AskAgain, which needs the same status for a second attempt.
  chest = clubchestData;
  explanation = Translate("ActiveMembersDescription", {{"%s", "10"}, {"{2to4}", "3"}});
  const std::optional<std::vector<ClubPlayerData>> members = co_await ServerApi::GetClubchestActivityAsync();
  if (!IsAlive() || !ShowLoaded(members.has_value())) co_return;
  for (int place = 1; const ClubPlayerData& member : *members)
    Instantiate<SimpleClubMemberItem>(memberRow, contentTransform)->SetChestMemberData(place++, member);
  collectReadyTxt->SetActive(clubchestData.IsReady());
  timeEndsTxt->SetActive(!clubchestData.IsReady());
  countdownCtrl->CountdownForDuration(clubchestData.SecondsLeft(), ClubchestStatusData::COUNTDOWN_FORMAT);
} catch (const RequestCanceledException&) {
  LogCanceled("ClubDialog.InitializeClubchest");
}

bool ClubDialog::ShowLoaded(bool loaded) {
  notLoaded->SetActive(!loaded);
  list->SetActive(loaded);
  return loaded;
}

void ClubDialog::AskAgain() {
  // Takes the notice away while the new request runs; a further failure brings it back.
  ShowLoaded(true);
  if (chest) {
    InitializeClubchest(*chest);
  } else {
    InitializeClubroom();
  }
}

void ClubDialog::OnInfoClick() {
  tooltip->SetText(explanation);
  tooltip->ShowToolTip();
}

}  // namespace game
