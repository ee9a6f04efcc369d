#include "engine/render/world/settled_picture.h"

namespace engine {
namespace {

/// Beyond the screen, as fractions of its size: wide enough for a turn, and long enough ahead for most of a
/// second of racing.
constexpr Vec2 ROOM(0.2f, 0.5f);
/// The share of the extra height that lies below the screen, which is ahead on a slope.
constexpr float AHEAD = 0.8f;
/// How far the view may zoom from the picture before it is painted again. Its pixels are taken unfiltered,
/// like the ground's, so the picture shifts by a pixel in every fifty at most.
constexpr float ZOOM_TOLERANCE = 0.02f;
/// Fractions of the picture that rounding may put its edge beyond.
constexpr float EDGE_TOLERANCE = 1e-4f;

}  // namespace

bool SettledPicture::Covers(const WorldView& view, size_t version) const {
  if (!drawnFor || !target || version != drawnVersion || view.axes != drawnFor->axes) return false;
  if (std::abs(view.pixelsPerUnit / drawnFor->pixelsPerUnit - 1) > ZOOM_TOLERANCE) return false;
  if (ViewFor(view).screen != drawnFor->screen) return false;
  const Rect seen = Seen(view);
  return glm::all(glm::greaterThanEqual(seen.min, Vec2(-EDGE_TOLERANCE))) &&
         glm::all(glm::lessThanEqual(seen.max, Vec2(1 + EDGE_TOLERANCE)));
}

WorldView SettledPicture::ViewFor(const WorldView& view) {
  WorldView picture = view;
  const Vec2 room = glm::round(view.screen * ROOM);
  picture.screen = view.screen + room;
  picture.focusPixel = view.focusPixel + Vec2(room.x / 2, glm::round(room.y * AHEAD));
  return picture;
}

void SettledPicture::Repaint(Painter& painter, const WorldView& view, size_t version, Color background,
                             const std::function<void()>& paint) {
  const WorldView picture = ViewFor(view);
  const PixelSize size{RoundToInt(picture.screen.x), RoundToInt(picture.screen.y)};
  if (!target || target.Size() != size) target = gl::RenderTarget(size, false, {.nearest = true});
  painter.PaintInto(target, background, paint);
  drawnFor = picture;
  drawnVersion = version;
}

void SettledPicture::Show(Painter& painter, const WorldView& view) const {
  const Rect seen = Seen(view);
  const TextureRegion region{.texture = &target.Picture(), .uv = seen, .opaque = true};
  painter.Fill({{}, view.screen}, region, {WHITE});
}

Rect SettledPicture::Seen(const WorldView& view) const {
  const auto inPicture = [&](Vec2 pixel) {
    return drawnFor->ToPixels({view.GroundAt(pixel), 0}) / drawnFor->screen;
  };
  return {inPicture({0, 0}), inPicture(view.screen)};
}

}  // namespace engine
