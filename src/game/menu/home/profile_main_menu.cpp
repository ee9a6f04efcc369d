/*
 * Fills the header with the player's name and flag at once, and with the club when its queries
 * answer. Club details are asked for only if clubs are unlocked; otherwise the club name is
 * hidden.
 */
#include "game/menu/home/profile_main_menu.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/clubs/club_data.h"
#include "game/clubs/club_logos.h"
#include "game/clubs/screen/ui_clubs_screen.h"
#include "game/core/profile/profile.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/nationalities.h"
#include "game/ui/tool_tips/modular_tool_tip.h"

namespace game {
namespace {

constexpr int NO_CLUB_LOGO = 0;

}  // namespace

DESCRIBE(ProfileMainMenu) {
  FIELDS(UserName, ClubName, NationalityFlag, clubIcon, modularToolTip);
  HANDLERS(OnRankClick);
}

void ProfileMainMenu::OnEnable() {
  const NationalityData& nationality = Nationalities::GetByCode(Profile::Country);
  // Literal keeps markup typed into a user name from being read as formatting, while the size tag
  // around the country code still works.
  UserName->text = fmt::format("{}<size=42%>   ({})", RichText::Literal(Profile::Username),
                               nationality.nationalityNameShortcut);
  NationalityFlag->sprite = nationality.nationalityFlag;
  ClubName->SetActive(UIClubsScreen::areClubsUnlocked());
  // Not awaited, so the former club name and logo can stay visible until the answer comes.
  if (UIClubsScreen::areClubsUnlocked()) SetClubInfo();
}

Task<> ProfileMainMenu::SetClubInfo() try {
  clubId = co_await ClubData::GetClubId();
  if (!IsAlive()) co_return;
  // Having no club is a normal answer: it gets its own text and logo and skips the second query.
  if (clubId <= 0) {
    ShowTranslated(*ClubName, [] { return Translate("NoClub"); });
    clubIcon->sprite = ClubLogos::GetByIdx(NO_CLUB_LOGO);
    co_return;
  }
  const std::optional<ClubInfoData> club = co_await ClubData::GetClubById(clubId);
  // Checked again because the second wait gives the header another chance to be destroyed. If the
  // club is not found, the name and logo stay as they were.
  if (!IsAlive() || !club) co_return;
  ClubName->text = RichText::Literal(club->name);
  clubIcon->sprite = ClubLogos::GetByIdx(club->id_logo);
} catch (const RequestCanceledException&) {
  LogCanceled("ProfileMainMenu.SetClubInfo");
}

void ProfileMainMenu::OnRankClick() {
  modularToolTip->PopUpToolTip(Translate("SoonTM"));
}

}  // namespace game
