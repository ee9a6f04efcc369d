#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl.h"

namespace engine {

/// A picture's place in a texture.
struct TextureRegion {
  const gl::Texture* texture = nullptr;
  /// `min` is the texture coordinate of the picture's bottom left corner, `max` of its top right.
  Rect uv{{0, 1}, {1, 0}};
  bool opaque = false;

  /// The texture coordinate of a point given as fractions of the picture, from its bottom left.
  Vec2 At(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
  TextureRegion Part(const Rect& fractions) const {
    return {texture, {At(fractions.min), At(fractions.max)}, opaque};
  }
};

/// One texture shared by many small pictures, so that they are drawn in one call. They stand on shelves.
class Atlas {
 public:
  explicit Atlas(PixelSize size);

  /// Nothing when there is no room left.
  std::optional<TextureRegion> Add(const Bitmap& picture);

  /// Gives up every region handed out so far, apart from `White`.
  void Clear();
  /// Gives up every region, and takes a texture of that size.
  void Resize(PixelSize size);
  /// Takes a larger texture and keeps every picture at its pixels. A region handed out before shows the same
  /// picture once its coordinates are multiplied by the old size over the new.
  void Grow(PixelSize larger);

  /// Lets plain colour share a call with pictures.
  const TextureRegion& White() const { return white; }
  const gl::Texture& Texture() const { return texture; }

 private:
  struct Shelf {
    int y, height, used;
  };

  Shelf* FindShelf(PixelSize size);

  gl::Texture texture;
  std::vector<Shelf> shelves;
  TextureRegion white;
};

}  // namespace engine
