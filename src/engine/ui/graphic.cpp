/*
 * Describes the fields that graphics share: colour and raycast target.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Graphic) {
  FIELDS(color, raycastTarget);
}

}  // namespace engine
