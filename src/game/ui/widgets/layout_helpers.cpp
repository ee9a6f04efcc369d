#include "game/ui/widgets/layout_helpers.h"

#include "engine/scene/describe.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"

namespace game {

DESCRIBE(FixedColRowGridLayout) {
  FIELDS(col, row);
}

DESCRIBE(AspectRatioOffset) {
  FIELDS(aspectRatioTreshold, smallerOffset, largerOffset);
}

void ForceLayout(const Component& component) {
  RebuildLayout(component.Owner());
}

void FixedColRowGridLayout::Start() {
  Get<GridLayout>()->cellSize = Owner().Size() / Vec2(col, row);
}

void AspectRatioOffset::Update() {
  const Vec2 screen = Screen::WindowSize();
  Owner().position.y = screen.x / screen.y < aspectRatioTreshold ? smallerOffset : largerOffset;
}

}  // namespace game
