/*
 * Helpers that size or place objects from measured sizes: an immediate layout, grid cells that
 * fill their rectangle, and a vertical offset chosen by the window's proportions.
 */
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
  // A layout above may not have given the rectangle its size yet.
  ForceLayout(*this);
  const Ref<GridLayout> grid = Get<GridLayout>();
  const Insets& padding = grid->padding;
  // A width of 340 with padding 10 on each side, spacing 10 and 3 columns leaves 340 - 20 - 20 =
  // 300, so each cell is 100 wide.
  const Vec2 room = Owner().Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom) -
                    grid->spacing * Vec2(col - 1, row - 1);
  grid->cellSize = room / Vec2(col, row);
}

float AspectRatioOffset::OffsetFor(Vec2 screen) const {
  // 1080 by 1920 is 0.5625, below the default 0.6, and takes `smallerOffset`; a ratio equal to the
  // threshold takes `largerOffset`.
  return screen.x / screen.y < aspectRatioTreshold ? smallerOffset : largerOffset;
}

void AspectRatioOffset::LateUpdate() {
  if (Screen::WindowSize() != placedFor) Place();
}

void AspectRatioOffset::Place() {
  placedFor = Screen::WindowSize();
  Owner().position.y = OffsetFor(placedFor);
}

}  // namespace game
