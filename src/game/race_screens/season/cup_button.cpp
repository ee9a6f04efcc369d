/*
 * Takes the player's place from the event that MultiplayerSlideInTable raises while it builds its
 * rows, and writes it on the button.
 */
#include "game/race_screens/season/cup_button.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/race_screens/season/multiplayer_slide_in_table.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

DESCRIBE(CupButton) {
  FIELDS(cupPosition);
}

void CupButton::Awake() {
  MultiplayerSlideInTable::updatePlayerPosition.Add(this, &CupButton::SetCupPosition);
}

void CupButton::OnDisable() {
  // The label stays empty after a hiding until the table raises a place again.
  if (cupPosition) cupPosition->text.clear();
}

void CupButton::SetCupPosition(int position) {
  ShowTranslated(*cupPosition, "CupPosition", {{"%s", std::to_string(position)}});
}

}  // namespace game
