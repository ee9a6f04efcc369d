/*
 * Loads the state of the player's club and puts the fitting view on the screen. Showing the
 * screen, the refresh event and AskAgain all lead to InitializeClubScreen, which picks a state and
 * leaves the swap to ShowClubScreen. One view object exists at a time, and it is kept while the
 * state stays the same.
 */
#include "game/clubs/screen/ui_clubs_screen.h"

#include "engine/scene/describe.h"
#include "game/clubs/club_data.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/tmp_icons.h"

namespace game {

DESCRIBE(UIClubsScreen) {
  FIELDS(lockedView, noClubView, memberView, views, notLoaded);
  HANDLERS(AskAgain);
}

// Without a "clubs" entry in the unlock table, only members get in.
bool UIClubsScreen::areClubsUnlocked() {
  const int* level = DataHolder::unlockElements.Find("clubs");
  return Profile::IsInClub() || (level && Profile::Level >= *level);
}

std::string UIClubsScreen::ClubStatusToText(const std::string& status, bool useLeaderCrown) {
  if (status == CLUB_LEADER) return (useLeaderCrown ? TmpIcons::crown : "") + Translate("Leader");
  return Translate(status == CLUB_CO_LEADER ? "Assistant" : "Member");
}

// A cancelled request leaves the current view as it is. The lock is tested before the answer, so a
// player without access sees the locked view even when the club could not be loaded.
Task<> UIClubsScreen::InitializeClubScreen() try {
  const std::optional<ClubData::ClubState> club =
      co_await ShowLoading(ClubData::RefreshClubState(), &Owner());
  if (!IsAlive()) co_return;
  using enum ClubScreenState;
  ShowClubScreen(!areClubsUnlocked() ? LOCKED : !club ? NOT_LOADED : club->isMember ? CLUB_MEMBER : NO_CLUB);
} catch (const RequestCanceledException&) {
  LogCanceled("UIClubsScreen.InitializeClubScreen");
}

Task<> UIClubsScreen::AskAgain() try {
  co_await ClubData::FlushCache(/*keepClubId=*/true, /*keepClubData=*/false, /*keepClubChest=*/true);
  if (IsAlive()) co_await InitializeClubScreen();
} catch (const RequestCanceledException&) {
  LogCanceled("UIClubsScreen.AskAgain");
}

void UIClubsScreen::ShowClubScreen(ClubScreenState next) {
  using enum ClubScreenState;
  // The state starts as LOCKED with no view behind it, so an equal state alone is not enough to
  // stop here: the first LOCKED must still create its view. NOT_LOADED has no view object to wait
  // for.
  if (next == currentScreenState && (currentScreenObject || next == NOT_LOADED)) return;
  if (currentScreenObject) currentScreenObject->Destroy();
  currentScreenState = next;
  notLoaded->SetActive(next == NOT_LOADED);
  if (next == NOT_LOADED) return;
  const Template& view = next == LOCKED ? lockedView : next == NO_CLUB ? noClubView : memberView;
  currentScreenObject = view.Instantiate(views, true);
}

}  // namespace game
