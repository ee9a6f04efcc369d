#pragma once

#include <functional>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace engine {

struct GlyphRegion {
  TextureRegion region;
  /// Around the pen, in pixels.
  Rect bounds;
};

/// Puts sprites and glyphs into textures, premultiplied and at about the size that they have on screen: that
/// keeps them sharp with plain bilinear filtering and a small window cheap in memory. Small pictures share
/// the atlas, and large ones get a texture each. A region is good until the next is asked for.
///
/// For screens that show few pictures, the atlas starts small and grows, keeping its pictures, up to
/// `largestAtlas` while what is asked for does not fit.
class PictureCache {
 public:
  /// `beforeReuse` must draw whatever is still waiting to be drawn from the atlas.
  PictureCache(PixelSize largestAtlas, std::function<void()> beforeReuse);

  PixelSize LargestAtlas() const { return largestAtlas; }

  /// Frees the large pictures that have gone unused longest, once there are too many, and with few pictures
  /// those that have gone unused for a while.
  void BeginFrame(PixelSize screen);
  /// Forgets every picture, for other screens. With `fewPictures` the atlas starts small and large pictures
  /// are kept only while they are drawn.
  void Shed(bool fewPictures);

  /// `pixelsPerUnit` is how large the sprite is drawn.
  TextureRegion Find(const Sprite& sprite, float pixelsPerUnit, bool grayscale);
  GlyphRegion Find(const Glyph& glyph, const GlyphRaster& raster);

  const Atlas& SharedAtlas() const { return atlas; }
  /// How many pictures have a texture of their own.
  size_t LargePictureCount() const { return largePictures.size(); }

 private:
  /// Which picture, and which rendering of it.
  struct Key {
    size_t source;
    uint64_t variant;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return key.source ^ (key.variant * 0x9e3779b97f4a7c15); }
  };
  struct LargePicture {
    gl::Texture texture;
    bool opaque = false;
    int64_t lastFrame = 0;
  };

  TextureRegion AddToAtlas(const Bitmap& picture);
  void GrowAtlas();
  void ForgetSmallPictures();

  PixelSize largestAtlas;
  Atlas atlas;
  std::function<void()> beforeReuse;
  std::unordered_map<Key, TextureRegion, KeyHash> smallPictures;
  std::unordered_map<Key, GlyphRegion, KeyHash> glyphs;
  std::unordered_map<Key, LargePicture, KeyHash> largePictures;
  int64_t frame = 0;
  bool fewPictures = false;
};

}  // namespace engine
