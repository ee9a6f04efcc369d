/*
 * Opens a modal on the main menu's current screen and fills it with one rich text, which a
 * function passed to ShowTranslated puts together from six translations.
 */
#include "game/clubs/screen/club_advantages.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

DESCRIBE(ClubAdvantages) {
  FIELDS(infoText);
}

void ClubAdvantages::ShowModal() {
  Instantiate<ClubAdvantages>("ModalWindow/ClubAdvantages", MainMenu()->CurrentScreen());
}

void ClubAdvantages::Awake() {
  ShowTranslated(*infoText, [] {
    // The adjacent literals join, so "</" and "color>" form a single closing tag. In the third
    // translation {2to4} is replaced by 3.
    return fmt::format(
        "{}\n<color=#FD95F8><size=140%>FREERIDE</size></"
        "color>\n<line-height=95%>\n{}\n\n{}\n\n{}\n\n{}\n\n{}",
        Translate("WhyClubGood1"), Translate("WhyClubGood2"), Translate("WhyClubGood3", {{"{2to4}", "3"}}),
        Translate("WhyClubGood4"), Translate("WhyClubGood5"), Translate("WhyClubGood6"));
  });
}

}  // namespace game
