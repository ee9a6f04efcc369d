#include "engine/render/world/settled_picture.h"

#include <climits>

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
/// A picture is painted over this many frames, each of which then pays for about a screen's fifth.
constexpr int SLICES = 10;
/// The next picture is begun when the shown one would not serve for this many frames beyond that, so that a
/// frame that moves the view a little further than the last still finds it done.
constexpr int SPARE_FRAMES = 2;
/// A picture is laid for the zoom that the view will be at this many frames after it is done, or for this
/// much of the tolerance beyond where it will be then, if that is nearer.
constexpr int ZOOM_LEAD_FRAMES = 2 * SLICES;
constexpr float ZOOM_LEAD = ZOOM_TOLERANCE / 4;

/// The same scale and slant, with room round the screen that the view can move into, most of it ahead,
/// where the ground comes from.
WorldView PictureView(const WorldView& view) {
  WorldView picture = view;
  const Vec2 room = glm::round(view.screen * ROOM);
  picture.screen = view.screen + room;
  picture.focusPixel = view.focusPixel + Vec2(room.x / 2, glm::round(room.y * AHEAD));
  return picture;
}

/// Where the view will be after `frames` more frames that each move and zoom it as much as the last did.
WorldView Ahead(const WorldView& view, const std::optional<WorldView>& last, int frames) {
  if (!last || last->axes != view.axes || last->screen != view.screen) return view;
  WorldView ahead = view;
  ahead.focus += (view.focus - last->focus) * static_cast<float>(frames);
  ahead.pixelsPerUnit *= std::pow(view.pixelsPerUnit / last->pixelsPerUnit, static_cast<float>(frames));
  return ahead;
}

/// Where to lay a picture that will be done in `frames`: where the view will be by then, at a zoom a little
/// beyond in the way that it is going. A zoom that goes on then passes through more of the tolerance before
/// the picture gives out, and one that turns back still has most of it.
WorldView Aim(const WorldView& view, const std::optional<WorldView>& last, int frames) {
  WorldView aim = Ahead(view, last, frames);
  const float lead = Ahead(view, last, ZOOM_LEAD_FRAMES).pixelsPerUnit / view.pixelsPerUnit;
  aim.pixelsPerUnit *= std::clamp(lead, 1 - ZOOM_LEAD, 1 + ZOOM_LEAD);
  return aim;
}

}  // namespace

std::optional<SettledPicture::Slice> SettledPicture::Plan(const WorldView& view, size_t version) {
  const std::optional<WorldView> last = std::exchange(lastView, view);
  const int served = FramesServed(view, last, version);
  if (served == 0) {
    // Nothing can wait: whatever is left of the next picture is painted now.
    if (!next.Covers(view, version)) next.Lay(view, version);
    return next.NextSlice(INT_MAX);
  }
  if (!next.drawnFor && served > SLICES + SPARE_FRAMES) return std::nullopt;
  // The sooner the shown picture gives out, the more of the next one each frame paints.
  const int frames = std::clamp(served - SPARE_FRAMES, 1, SLICES);
  if (!next.Covers(Ahead(view, last, frames), version)) next.Lay(Aim(view, last, frames), version);
  const int rowsLeft = RoundToInt(next.drawnFor->screen.y) - next.rowsDone;
  return next.NextSlice((rowsLeft + frames - 1) / frames);
}

int SettledPicture::FramesServed(const WorldView& view, const std::optional<WorldView>& last,
                                 size_t version) const {
  int frames = 0;
  while (frames <= SLICES + SPARE_FRAMES && shown.Covers(Ahead(view, last, frames), version)) ++frames;
  return frames;
}

void SettledPicture::Paint(Painter& painter, const Slice& slice, Color background,
                           const std::function<void()>& paint) {
  const Rect rows{{0, static_cast<float>(slice.firstRow)},
                  {next.drawnFor->screen.x, static_cast<float>(slice.endRow)}};
  painter.PaintInto(next.target, rows, background, paint);
  next.rowsDone = slice.endRow;
  if (!next.IsWhole()) return;
  std::swap(shown, next);
  next.drawnFor.reset();
}

void SettledPicture::Show(Painter& painter, const WorldView& view) const {
  const TextureRegion region{.texture = &shown.target.Picture(), .uv = shown.Seen(view), .opaque = true};
  painter.Fill({{}, view.screen}, region, {WHITE});
}

void SettledPicture::Forget() {
  shown.drawnFor.reset();
  next.drawnFor.reset();
  lastView.reset();
}

void SettledPicture::Painting::Lay(const WorldView& view, size_t newVersion) {
  drawnFor = PictureView(view);
  version = newVersion;
  rowsDone = 0;
  const PixelSize size{RoundToInt(drawnFor->screen.x), RoundToInt(drawnFor->screen.y)};
  if (!target || target.Size() != size) {
    target = gl::RenderTarget(size, false, {.nearest = true}, gl::Texels::AsWindow);
  }
}

bool SettledPicture::Painting::Covers(const WorldView& view, size_t wanted) const {
  if (!drawnFor || !target || version != wanted || view.axes != drawnFor->axes) return false;
  if (std::abs(view.pixelsPerUnit / drawnFor->pixelsPerUnit - 1) > ZOOM_TOLERANCE) return false;
  if (PictureView(view).screen != drawnFor->screen) return false;
  const Rect seen = Seen(view);
  return glm::all(glm::greaterThanEqual(seen.min, Vec2(-EDGE_TOLERANCE))) &&
         glm::all(glm::lessThanEqual(seen.max, Vec2(1 + EDGE_TOLERANCE)));
}

Rect SettledPicture::Painting::Seen(const WorldView& view) const {
  const auto inPicture = [&](Vec2 pixel) {
    return drawnFor->ToPixels({view.GroundAt(pixel), 0}) / drawnFor->screen;
  };
  return {inPicture({0, 0}), inPicture(view.screen)};
}

SettledPicture::Slice SettledPicture::Painting::NextSlice(int rows) const {
  const int height = RoundToInt(drawnFor->screen.y);
  Slice slice{*drawnFor, rowsDone, rowsDone + std::min(rows, height - rowsDone)};
  slice.view.focusPixel.y -= static_cast<float>(slice.firstRow);
  slice.view.screen.y = static_cast<float>(slice.endRow - slice.firstRow);
  return slice;
}

}  // namespace engine
