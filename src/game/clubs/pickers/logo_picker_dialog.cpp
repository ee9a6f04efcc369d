/*
 * Offers the club logos from id 1 up and gives back the id picked last, or the given one if none
 * was.
 */
#include "game/clubs/pickers/logo_picker_dialog.h"

#include "engine/scene/describe.h"
#include "game/clubs/club_logos.h"

namespace game {

DESCRIBE(LogoPickerDialog) {}

Task<int> LogoPickerDialog::Show(int selectedLogoId) {
  return Instantiate<LogoPickerDialog>("Clubs/Prefabs/LogoPickerDialog")->Pick(selectedLogoId);
}

Task<int> LogoPickerDialog::Pick(int logoId) {
  selectedLogoId = logoId;
  // Five sprites give the ids 1 to 4.
  for (int id = 1; id < std::ssize(ClubLogos::instance().logoSprites); ++id) {
    const Ref<Object> item =
        AddItem(ClubLogos::GetByIdx(id), id == logoId, [this, id] { selectedLogoId = id; });
    item->name = fmt::format("Logo{}", id);
  }
  co_await WaitUntilClosed();
  co_return selectedLogoId;
}

}  // namespace game
