/*
 * Describes two fields; the component has no behaviour of its own.
 */
#include "game/ui/widgets/toggle_item.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace game {

DESCRIBE(ToggleItem) {
  FIELDS(toggle, itemImage);
}

}  // namespace game
