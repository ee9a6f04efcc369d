#pragma once

#include <unordered_map>

#include "engine/render/mesh/figure_sheet.h"

namespace engine {

/// Pictures of figures that stand still. Under an orthographic camera such a picture looks the same wherever
/// it is put, so a forest is a few stamps and one quad a tree.
class StampAtlas {
 public:
  explicit StampAtlas(PixelSize size);

  explicit operator bool() const { return static_cast<bool>(target); }
  PixelSize Size() const { return target.Size(); }

  /// A figure found no room. The owner clears the atlas, to be filled with what is still in view.
  bool HasOverflowed() const { return overflowed; }

  void Clear();

  const Stamp* Find(size_t key) const;

  /// Null for an empty figure and when the atlas is full.
  const Stamp* Add(size_t key, const Figure& figure, float pixelsPerUnit);

 private:
  /// Draws the figure on a sheet of `room` and shrinks it into the atlas at `corner`; gives its area.
  Rect Draw(const Figure& figure, float pixelsPerUnit, PixelSize room, glm::ivec2 corner, PixelSize size);

  gl::RenderTarget target;
  ShelfPacker packer;
  std::unordered_map<size_t, Stamp> stamps;
  bool overflowed = false;
};

}  // namespace engine
