#include "game/ui/widgets/layout_helpers.h"

#include "engine/ui/layout.h"

namespace game {

void ForceLayout(const Component& component) {
  RebuildLayout(component.Owner());
}

}  // namespace game
