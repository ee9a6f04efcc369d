#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/render/mesh/figure.h"

namespace engine {

/// A picture of a figure, premultiplied, somewhere on a texture.
struct Stamp {
  const gl::Texture* texture = nullptr;
  /// What the picture covers, in the figure's units.
  Rect area;
  Rect uv;
  /// A convex shape, in fractions of the picture, outside which it is empty.
  std::vector<Vec2> outline{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
};

/// Hands out places on a sheet, row by row.
class ShelfPacker {
 public:
  explicit ShelfPacker(PixelSize sheet = {}) : sheet(sheet) {}

  /// The lower left corner of a free place of that size.
  std::optional<glm::ivec2> Take(PixelSize size);

  /// From the lower left corner, the least that holds every place handed out.
  PixelSize Used() const;

 private:
  struct Shelf {
    int y, height, filled;
  };

  PixelSize sheet;
  int usedHeight = 0;
  std::vector<Shelf> shelves;
};

/// An off-screen target on which figures are drawn side by side at twice the resolution that they are shown
/// in. Shrinking smooths their edges, for far less than multisampling the whole screen would cost.
class FigureSheet {
 public:
  static constexpr int SUPERSAMPLING = 2;

  explicit FigureSheet(PixelSize size);

  explicit operator bool() const { return static_cast<bool>(target); }
  const gl::RenderTarget& Target() const { return target; }

  /// The room that a figure takes on a sheet.
  static PixelSize RoomFor(const Figure& figure, float pixelsPerUnit);

  /// A figure that does not fit is drawn coarser; on a full sheet it is left out. Show the stamp with the
  /// figure's origin on a whole pixel: only then is each pixel the mean of four.
  std::optional<Stamp> Add(const Figure& figure, float pixelsPerUnit);

  /// Draws what was added since the last call, which makes those stamps good until the next. Leaves the bound
  /// target and the switches of the pipeline as it found them.
  void Render();

 private:
  void Place(const Figure& figure, Vec2 origin, float scale);

  gl::RenderTarget target;
  gl::Buffer buffer;
  ShelfPacker packer;
  std::vector<Figure::Vertex> vertices;
  std::vector<uint32_t> indices;
};

/// Puts back the bound target, the viewport, clipping and blending when it goes.
class SavedTarget {
 public:
  SavedTarget();
  ~SavedTarget();
  SavedTarget(const SavedTarget&) = delete;
  SavedTarget& operator=(const SavedTarget&) = delete;

 private:
  int framebuffer = 0;
  glm::ivec4 viewport{}, clip{};
  bool clipping, blending;
};

}  // namespace engine
