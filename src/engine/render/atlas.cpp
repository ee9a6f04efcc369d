/*
 * Packs pictures into one texture on shelves that fill from left to right and stack from the top
 * row onwards. Add pads the picture, takes the first shelf of the matching rounded height with
 * enough width left, or opens a new one below the last, and returns coordinates that leave out the
 * padding. Emptying the atlas puts the white pixel back at once, so it has a place before other
 * pictures arrive.
 */
#include "engine/render/atlas.h"

#include <bit>

namespace engine {
namespace {

/// Heights are rounded up by at most a quarter, so that pictures of about one height share a shelf.
int ShelfHeight(int pictureHeight) {
  // A height of 50 gives a step of 32 / 4 = 8 and a shelf of 56.
  const int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(pictureHeight))) / 4);
  return (pictureHeight + step - 1) / step * step;
}

/// Repeats the edge once all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& picture) {
  const auto [width, height] = picture.Size();
  Bitmap padded({width + 2, height + 2});
  for (int y = 0; y < height + 2; ++y) {
    // Clamping makes the first and last padded rows copies of the picture's edge rows.
    const Pixel* row = &picture.At(0, std::clamp(y - 1, 0, height - 1));
    padded.At(0, y) = row[0];
    std::copy_n(row, width, &padded.At(1, y));
    padded.At(width + 1, y) = row[width - 1];
  }
  return padded;
}

}  // namespace

Atlas::Atlas(PixelSize size) : texture(size) {
  Clear();
}

void Atlas::Resize(PixelSize size) {
  texture = gl::Texture(size);
  Clear();
}

void Atlas::Grow(PixelSize larger) {
  const Vec2 shrink = texture.Size().ToVec2() / larger.ToVec2();
  texture = texture.Enlarged(larger);
  // Pixels keep their places, so doubling a side halves the coordinate along it. The shelves need
  // no change and gain the new width.
  white.uv = {white.uv.min * shrink, white.uv.max * shrink};
}

void Atlas::Clear() {
  shelves.clear();
  // The padded pixel is 3 by 3 on a shelf 4 high; `value` throws when the texture cannot hold
  // that.
  white = Add(Bitmap({1, 1}, {255, 255, 255, 255})).value();
}

Atlas::Shelf* Atlas::FindShelf(PixelSize size) {
  const int height = ShelfHeight(size.height);
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.used + size.width <= texture.Size().width) return &shelf;
  }
  const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  if (y + height > texture.Size().height || size.width > texture.Size().width) return nullptr;
  return &shelves.emplace_back(Shelf{y, height, 0});
}

std::optional<TextureRegion> Atlas::Add(const Bitmap& picture) {
  const Bitmap padded = Padded(picture);
  Shelf* shelf = FindShelf(padded.Size());
  if (!shelf) return {};
  texture.Write(shelf->used, shelf->y, padded);
  const Vec2 topLeft = Vec2(shelf->used + 1, shelf->y + 1) / texture.Size().ToVec2();
  const Vec2 extent = picture.Size().ToVec2() / texture.Size().ToVec2();
  shelf->used += padded.Size().width;
  // Rows are written top first, so the picture's bottom has the larger vertical coordinate and
  // goes into `min`.
  return TextureRegion{
      &texture, {topLeft + Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)}, picture.IsOpaque()};
}

}  // namespace engine
