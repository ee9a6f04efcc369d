/*
 * Fills a rectangle with the blurred screen, taking each corner's texture coordinates from its
 * place on the screen, so that the blur lines up with what lies behind.
 */
#include "engine/ui/blur.h"

#include "engine/render/convex_shape.h"
#include "engine/render/painter.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Blur) {
  FIELDS(size);
}

void Blur::Draw(Painter& painter, const Rect& rect) {
  const TextureRegion backdrop = painter.BlurredScreen(size * painter.PixelsPerUnit());
  ConvexShape shape(rect, {}, {color});
  for (PaintVertex& corner : shape.Corners()) {
    corner.uv = backdrop.At(painter.state.transform(corner.position) / painter.Screen().ToVec2());
  }
  painter.Polygon(shape.Corners(), backdrop);
}

}  // namespace engine
