/*
 * Keeps finished pictures of figures in one texture, found by key. Add limits the resolution,
 * takes a place from the packer, has Draw render the figure on a larger temporary sheet and shrink
 * it into that place, and stores the stamp. Once a figure finds no place, the overflow flag stays
 * set until Clear.
 */
#include "engine/render/mesh/stamp_atlas.h"

#include <GLES3/gl3.h>

#include "engine/render/mesh/tight_outline.h"

namespace engine {
namespace {

/// No stamp takes more than this share of the atlas's width or height.
constexpr Vec2 LARGEST_SHARE(0.95f, 0.45f);
/// Filtering spreads a figure by this many pixels.
constexpr float FILTER_REACH = 1.2f;

}  // namespace

StampAtlas::StampAtlas(PixelSize size) : target(size) {
  Clear();
}

void StampAtlas::Clear() {
  // Places, stamps and pixels are dropped together. Pointers that Find and Add gave out end here.
  packer = ShelfPacker(target.Size());
  stamps.clear();
  overflowed = false;
  const gl::DriverScope driver;
  const SavedTarget saved;
  target.Bind();
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

const Stamp* StampAtlas::Find(size_t key) const {
  const auto found = stamps.find(key);
  return found == stamps.end() ? nullptr : &found->second;
}

Rect StampAtlas::Draw(const Figure& figure, float pixelsPerUnit, PixelSize room, glm::ivec2 corner,
                      PixelSize size) {
  const gl::DriverScope driver;
  FigureSheet sheet(room);
  const Rect area = sheet.Add(figure, pixelsPerUnit).value().area;
  sheet.Render();

  const SavedTarget saved;
  sheet.Target().Bind();
  // Bind serves for drawing, so the sheet's framebuffer is asked for by number and attached for
  // reading after the atlas is bound.
  GLint source = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &source);
  target.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(source));
  // A scissor left on would cut the copy.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, room.width, room.height, corner.x, corner.y, corner.x + size.width,
                    corner.y + size.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  gl::CountDrawCall();
  return area;
}

const Stamp* StampAtlas::Add(size_t key, const Figure& figure, float pixelsPerUnit) {
  if (figure.bounds.IsEmpty()) return nullptr;
  const Vec2 atlas = target.Size().ToVec2();
  // The finest resolution that keeps to the share: in an atlas 1000 pixels wide, a figure 10 units
  // wide gets at most 95 pixels a unit.
  const Vec2 finest = atlas * LARGEST_SHARE / figure.bounds.Size();
  pixelsPerUnit = std::min({pixelsPerUnit, finest.x, finest.y});

  const PixelSize room = FigureSheet::RoomFor(figure, pixelsPerUnit);
  const PixelSize size{room.width / FigureSheet::SUPERSAMPLING, room.height / FigureSheet::SUPERSAMPLING};
  // A key that is already known takes a new place all the same, so callers should try Find first.
  const std::optional<glm::ivec2> corner = packer.Take(size);
  if (!corner) {
    overflowed = true;
    return nullptr;
  }

  const Rect area = Draw(figure, pixelsPerUnit, room, *corner, size);
  const Rect uv{Vec2(*corner) / atlas, (Vec2(*corner) + size.ToVec2()) / atlas};
  // The map does not move its entries as it grows, so the pointer outlives later additions.
  return &(
      stamps[key] = {&target.Picture(), area, uv, TightOutline(figure, area, FILTER_REACH / pixelsPerUnit)});
}

}  // namespace engine
