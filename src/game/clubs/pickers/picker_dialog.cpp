/*
 * Fills the list of a picker dialog and holds its caller until the dialog closes. Items are added
 * first, because WaitUntilClosed scrolls to the chosen one just once, before it waits on `closed`.
 */
#include "game/clubs/pickers/picker_dialog.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/ui/widgets/toggle_item.h"

namespace game {

DESCRIBE(PickerDialog) {
  FIELDS(list, itemTemplate);
  HANDLERS(CloseClick);
}

Ref<Object> PickerDialog::AddItem(const Sprite& picture, bool chosen, std::function<void()> onChosen) {
  const auto item = Instantiate<ToggleItem>(itemTemplate, list->content);
  item->itemImage->sprite = picture;
  // Set before the handler is added, so the starting state does not reach onChosen.
  item->toggle->isOn = chosen;
  item->toggle->onValueChanged.Add(this, [onChosen](bool isOn) {
    if (isOn) onChosen();
  });
  if (chosen) firstChoice = item->Owner();
  return item->Owner();
}

Task<> PickerDialog::WaitUntilClosed() {
  if (firstChoice) {
    RebuildLayout(Owner());
    list->SetOffset(list->OffsetOf(*firstChoice));
  }
  co_await closed.GetTask();
  // The object's own destruction also completes `closed`, and then nothing is left to destroy
  // here.
  if (IsAlive()) DestroyObject();
}

void PickerDialog::CloseClick() {
  closed.Complete();
}

}  // namespace game
