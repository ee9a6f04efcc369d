/*
 * Looks up the level that opens its element each time it is enabled, and writes that level's rank
 * icon into a translated description.
 */
#include "game/ui/dialogs/locked_screen.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/clubs/screen/club_advantages.h"
#include "game/core/data_holder.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/tmp_icons.h"

namespace game {

DESCRIBE(LockedScreen) {
  FIELDS(description, elemntToUnlock, translationKey);
  HANDLERS(ShowClubAdvantages);
}

void LockedScreen::ShowClubAdvantages() {
  ClubAdvantages::ShowModal();
}

void LockedScreen::OnEnable() {
  const int* level = DataHolder::unlockElements.Find(elemntToUnlock);
  // An element that the table does not hold shows "?" in the icon's place.
  ShowTranslated(*description, translationKey, {{"%s", level ? TmpIcons::GetRankIcon(*level) : "?"}});
}

}  // namespace game
