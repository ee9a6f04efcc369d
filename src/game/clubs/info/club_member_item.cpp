/*
 * Fills the rows of the member lists: a simple one with a single figure for the dialogs, and a
 * full one with controls for managing a member. Both go through ShowMember for what they have in
 * common. In the full row KickPlayer and ToggleCoLeader work alike: they take a turn, ask the
 * server, block the row with Done, flush the cache and call refresh to have the club read again.
 */
#include "game/clubs/info/club_member_item.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/clubs/club_api.h"
#include "game/clubs/club_data.h"
#include "game/clubs/screen/ui_clubs_screen.h"
#include "game/core/profile/profile.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {

DESCRIBE(SimpleClubMemberItem) {
  FIELDS(amount, backgroundImage, nationalityImage, backgroundSprites, placeText, memberName, role);
}

void SimpleClubMemberItem::SetClubroomMemberData(int place, const ClubroomDonationData& data) {
  ShowMember(place, data.username, data.country, data.status, /*useLeaderCrown=*/false);
  amount->text = NumberFormatter::SeparateThousands(data.donated_lounge) + TmpIcons::coin;
}

void SimpleClubMemberItem::SetChestMemberData(int place, const ClubPlayerData& data) {
  ShowMember(place, data.username, data.country, data.status, /*useLeaderCrown=*/false);
  // The figure is optional in the record and counts as 0 when absent.
  amount->text = NumberFormatter::SeparateThousands(data.activity_points.value_or(0)) + TmpIcons::star;
}

void SimpleClubMemberItem::ShowMember(int place, const std::string& name, const std::string& country,
                                      const std::string& status, bool useLeaderCrown) {
  // Places beyond the last sprite share it: with 4 sprites, place 1 takes index 0, and places 4
  // and 9 both take 3. place has to be at least 1, since 0 - 1 wraps round in size_t.
  backgroundImage->sprite = backgroundSprites.at(std::min<size_t>(place, backgroundSprites.size()) - 1);
  placeText->text = std::to_string(place);
  nationalityImage->sprite = Nationalities::GetByCode(country).nationalityFlag;
  memberName->text = RichText::Literal(Utf8::ToUpper(name));
  // The status is captured by copy, since the reference may not outlive this call.
  ShowTranslated(
      *role, [status, useLeaderCrown] { return UIClubsScreen::ClubStatusToText(status, useLeaderCrown); });
}

DESCRIBE(ClubMemberItem) {
  FIELDS(clubroomAmount, donateAmount, settingsButton, settingsPopUp, promoteButton, degradeButton);
  HANDLERS(OpenSettingsPopUp, CloseSettingsPopUp, KickPlayer, ToggleCoLeader);
}

void ClubMemberItem::SetMemberData(int playersClubId, int clubId, int place, const ClubPlayerData& data,
                                   std::function<void()> dataRefreshCallback) {
  userId = data.id_user;
  refresh = std::move(dataRefreshCallback);
  // Lifts the block that Done leaves, in case a row is filled a second time.
  action.Reopen();
  ShowMember(place, data.username, data.country, data.status, /*useLeaderCrown=*/true);
  amount->text = NumberFormatter::SeparateThousands(data.activity_last_7days.value_or(0)) + TmpIcons::star;
  clubroomAmount->text = NumberFormatter::SeparateThousands(data.donated_lounge.value_or(0)) + TmpIcons::coin;
  donateAmount->text = NumberFormatter::SeparateThousands(data.donated_cards_last_7days.value_or(0));
  // The settings need the player's own club, a status of their own, and a target who is neither
  // the leader nor the player.
  settingsButton->SetActive(clubId == playersClubId && !Profile::ClubStatus.empty() &&
                            data.status != CLUB_LEADER && userId != Profile::Id);
  promoteButton->SetActive(data.status != CLUB_CO_LEADER);
  degradeButton->SetActive(data.status == CLUB_CO_LEADER);
}

Task<> ClubMemberItem::KickPlayer() try {
  const auto turn = action.TryBegin();
  // A refusal ends here: nothing is flushed and the row stays as it is.
  if (!turn || !co_await ServerApi::KickClubPlayerAsync(userId)) co_return;
  // The row shows the member as they were until the club has been read again.
  action.Done();
  co_await ClubData::FlushCache(true, false, false);
  refresh();
} catch (const RequestCanceledException&) {
  LogCanceled("ClubMemberItem.KickPlayer");
}

Task<> ClubMemberItem::ToggleCoLeader() try {
  const auto turn = action.TryBegin();
  // The request names the user but no direction, so a second one sent from an outdated row could
  // reverse the first.
  if (!turn || !co_await ServerApi::ToggleCoLeaderAsync(userId)) co_return;
  // The row shows the member as they were until the club has been read again.
  action.Done();
  co_await ClubData::FlushCache(true, false, true);
  refresh();
} catch (const RequestCanceledException&) {
  LogCanceled("ClubMemberItem.ToggleCoLeader");
}

}  // namespace game
