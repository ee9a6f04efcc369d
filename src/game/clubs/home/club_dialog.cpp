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
  FIELDS(contentTransform, collectReadyTxt, timeEndsTxt, countdownCtrl, tooltip, memberRow);
  HANDLERS(OnInfoClick);
}

Task<> ClubDialog::InitializeClubroom() try {
  explanation = Translate("WeekContributionsDescription", {{"%s", "2-5"}});
  const ClubroomDonationsData donations = co_await ServerApi::GetClubroomDonationsAsync();
  if (!IsAlive()) co_return;
  for (int place = 1; const ClubroomDonationData& donor : donations.list_donated)
    Instantiate<SimpleClubMemberItem>(memberRow, contentTransform)->SetClubroomMemberData(place++, donor);
} catch (const RequestCanceledException&) {
  LogCanceled("ClubDialog.InitializeClubroom");
}

Task<> ClubDialog::InitializeClubchest(ClubchestStatusData clubchestData) try {
  explanation = Translate("ActiveMembersDescription", {{"%s", "10"}, {"{2to4}", "3"}});
  const auto members =
      (co_await ServerApi::GetClubchestActivityAsync()).value_or(std::vector<ClubPlayerData>());
  if (!IsAlive()) co_return;
  for (int place = 1; const ClubPlayerData& member : members)
    Instantiate<SimpleClubMemberItem>(memberRow, contentTransform)->SetChestMemberData(place++, member);
  collectReadyTxt->SetActive(clubchestData.IsReady());
  timeEndsTxt->SetActive(!clubchestData.IsReady());
  countdownCtrl->CountdownForDuration(clubchestData.SecondsLeft(), ClubchestStatusData::COUNTDOWN_FORMAT);
} catch (const RequestCanceledException&) {
  LogCanceled("ClubDialog.InitializeClubchest");
}

void ClubDialog::OnInfoClick() {
  tooltip->SetText(explanation);
  tooltip->ShowToolTip();
}

}  // namespace game
