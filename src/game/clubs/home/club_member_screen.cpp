/*
 * Presents the player's club: its head, the progress of its room and the donate button.
 * SetClubInfo reads the club, stores it in clubInfo and passes it to the info and chat tabs; the
 * other methods work from that stored copy. It runs on enable, on a menu change, after a donation
 * and when the info tab asks for a refresh. Between reads, Update swaps the pending donate button
 * for the active one when the time has come.
 */
#include "game/clubs/home/club_member_screen.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/clubs/chat/chat_tab.h"
#include "game/clubs/club_api.h"
#include "game/clubs/club_data.h"
#include "game/clubs/club_logos.h"
#include "game/clubs/home/club_dialog.h"
#include "game/clubs/info/club_info_tab.h"
#include "game/clubs/screen/club_menu_manager.h"
#include "game/clubs/screen/ui_clubs_screen.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/core/time_helper.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

/// A cooldown with no more seconds left than these counts as over.
constexpr int DONATION_GRACE = 15;

/// Null for a level that the table lacks.
const DefinitionClubsLounge* Room(int level) {
  const std::vector<DefinitionClubsLounge>& rooms = DataHolder::definitionClubsLounge;
  // Levels count from 1 and rows from 0: with 5 rooms, level 1 is rooms[0], level 5 is rooms[4],
  // and levels 0 and 6 give null.
  return level >= 1 && level <= std::ssize(rooms) ? &rooms[level - 1] : nullptr;
}

}  // namespace

DESCRIBE(ClubMemberScreen) {
  FIELDS(menu, logoImage, clubName, membersCount, clubroomLevel, currentDonations, donateAmountBtnTxt,
         clubroomSlider, pendingDonateButton, activeDonateButton, countdownCtrl, clubInfoTab, chatTab,
         dialog);
  HANDLERS(DonateClub, OnClubInfoClicked);
}

void ClubMemberScreen::Awake() {
  menu->OnClubMenuChanged.Add(this, &ClubMemberScreen::SetClubInfo);
}

// SetReadyDonateButton hides the pending button, so the swap happens once per countdown and not on
// every frame.
void ClubMemberScreen::Update() {
  if (pendingDonateButton->IsActive() && clubInfo.player_donate_time <= TimeHelper::UnixTime())
    SetReadyDonateButton();
}

Task<> ClubMemberScreen::SetClubInfo() try {
  const std::optional<ClubData::ClubState> club = co_await ClubData::RefreshClubState();
  if (!IsAlive()) co_return;
  // The clubs screen tells a club that could not be loaded, as well as the end of a membership.
  if (!club || !club->isMember) co_return UIClubsScreen::OnClubsUIRefresh.Raise();
  clubInfo = club->info;
  logoImage->sprite = ClubLogos::GetByIdx(clubInfo.id_logo);
  clubName->text = RichText::Literal(clubInfo.name);
  membersCount->text = fmt::format("{}/{} {}", clubInfo.num_players, clubInfo.max_players, TmpIcons::club);
  // SetClubroomProgress dereferences the room, so a level outside the table has to be kept from
  // it.
  if (Room(clubInfo.lounge_level)) {
    SetClubroomProgress();
    RefreshTimeToDonate();
  }
  clubInfoTab->SetInfoData(club->clubId, clubInfo, [screen = Ref<ClubMemberScreen>(this)] {
    if (screen) screen->SetClubInfo();
  });
  chatTab->SetInfoData(clubInfo);
} catch (const RequestCanceledException&) {
  LogCanceled("ClubMemberScreen.SetClubInfo");
}

void ClubMemberScreen::SetClubroomProgress() {
  const int level = clubInfo.lounge_level;
  // The goal is the next room's price, or at the last level the current room's own. If level 3
  // costs 5000, a level 2 club with 2000 donated gets a slider at 0.4.
  const int target = (Room(level + 1) ? Room(level + 1) : Room(level))->coins;
  clubroomLevel->text = std::to_string(level);
  currentDonations->text =
      fmt::format("{} / <size=83%>{}", NumberFormatter::SeparateThousands(clubInfo.lounge_donated),
                  NumberFormatter::SeparateThousands(target));
  clubroomSlider->value =
      InverseLerp(0, static_cast<float>(target), static_cast<float>(clubInfo.lounge_donated));
}

void ClubMemberScreen::RefreshTimeToDonate() {
  const int wait = clubInfo.player_donate_time - TimeHelper::UnixTime();
  // player_donate_time is a Unix time. With 100 seconds to go the countdown runs; with 10, or a
  // time already past, the button is ready at once.
  if (wait <= DONATION_GRACE) return SetReadyDonateButton();
  pendingDonateButton->SetActive(true);
  activeDonateButton->SetActive(false);
  countdownCtrl->CountdownForDuration(wait, TimeFormat::StringFormat_Short);
}

void ClubMemberScreen::SetReadyDonateButton() {
  const DefinitionClubsLounge* room = Room(clubInfo.lounge_level);
  // Update may get here before a club has been read, so the room can be null; an amount of 0
  // leaves both buttons hidden.
  const int amount = room ? room->donate_coins : 0;
  pendingDonateButton->SetActive(false);
  activeDonateButton->SetActive(amount > 0);
  donateAmountBtnTxt->text = NumberFormatter::SeparateThousands(amount) + TmpIcons::coin;
}

Task<> ClubMemberScreen::DonateClub() try {
  const auto turn = donating.TryBegin();
  const DefinitionClubsLounge* room = Room(clubInfo.lounge_level);
  if (!turn || !room || !co_await ServerApi::DonateClubAsync(room->donate_coins)) co_return;
  // The flush comes before SetClubInfo so that the redraw works from the club as it is after the
  // donation.
  co_await ClubData::FlushCache(false, false, false);
  co_await Profile::LoadOnlineProfileDataAsync();
  if (!IsAlive()) co_return;
  MainMenu()->RefreshTopPanelData();
  co_await SetClubInfo();
} catch (const RequestCanceledException&) {
  LogCanceled("ClubMemberScreen.DonateClub");
}

void ClubMemberScreen::OnClubInfoClicked() {
  Instantiate<ClubDialog>(dialog)->InitializeClubroom();
}

}  // namespace game
