#include "engine/render/picture_cache.h"

namespace engine {
namespace {

/// A picture shares the atlas when it takes no more than these fractions of its width and area.
constexpr float LONGEST_SHARED_SIDE = 0.3f, LARGEST_SHARED_AREA = 1 / 48.f;

/// Large pictures may fill the screen this many times before idle ones are freed. The home screen draws
/// most, a resort's panorama in four layers and two resorts' cards: five screens and a little more.
constexpr int SCREENS_OF_LARGE_PICTURES = 5;

/// With few pictures, a large picture not drawn for this many frames (2 s at 60 a second) is freed. A race
/// draws its large pictures only before it starts, in the matchup and the countdown, and they would otherwise
/// take its memory to the end; anything drawn every frame or every few frames is well within it.
constexpr int64_t IDLE_FRAMES_OF_FEW_PICTURES = 120;

/// The atlas's size for few pictures, at most. It doubles along its shorter side whenever it is full.
constexpr PixelSize FIRST_ATLAS{1024, 1024};

/// Glyph sizes and outlines are told apart in steps of this many to the pixel.
constexpr float STEPS_PER_PIXEL = 16;

int Area(PixelSize size) {
  return size.width * size.height;
}

PixelSize FirstAtlas(PixelSize largest) {
  return {std::min(FIRST_ATLAS.width, largest.width), std::min(FIRST_ATLAS.height, largest.height)};
}

PixelSize Grown(PixelSize size, PixelSize largest) {
  int& shorter = size.width < size.height ? size.width : size.height;
  shorter *= 2;
  return {std::min(size.width, largest.width), std::min(size.height, largest.height)};
}

/// Densities go in half octaves, so that a picture that grows or shrinks needs only a few renderings.
PixelSize RenderingSize(const Sprite& sprite, float pixelsPerUnit) {
  const float halfOctaves = std::ceil(2 * std::log2(std::max(pixelsPerUnit, 0.01f)) - 0.05f);
  const Vec2 wanted = glm::round(sprite.FullSize() * std::exp2(halfOctaves / 2));
  const glm::ivec2 size(glm::clamp(wanted, Vec2(1), sprite.Resolution().ToVec2()));
  return {size.x, size.y};
}

void Desaturate(Pixel& pixel) {
  pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
}

Bitmap Render(const Sprite& sprite, PixelSize size, bool grayscale) {
  Bitmap picture = sprite.Decode();
  picture.Premultiply();
  picture = picture.Shrunk(size);
  if (grayscale) std::for_each_n(picture.Data(), Area(size), Desaturate);
  return picture;
}

uint64_t Pack(uint16_t first, uint16_t second, uint16_t third, uint16_t fourth = 0) {
  return uint64_t{first} << 48 | uint64_t{second} << 32 | uint64_t{third} << 16 | fourth;
}

uint16_t Steps(float pixels) {
  return static_cast<uint16_t>(RoundToInt(pixels * STEPS_PER_PIXEL));
}

}  // namespace

PictureCache::PictureCache(PixelSize largestAtlas, std::function<void()> beforeReuse)
    : largestAtlas(largestAtlas), atlas(largestAtlas), beforeReuse(std::move(beforeReuse)) {}

void PictureCache::BeginFrame(PixelSize screen) {
  if (fewPictures) {
    std::erase_if(largePictures, [&](const auto& entry) {
      return frame - entry.second.lastFrame > IDLE_FRAMES_OF_FEW_PICTURES;
    });
  }
  int64_t pixels = 0;
  for (const auto& [key, picture] : largePictures) pixels += Area(picture.texture.Size());
  while (pixels > int64_t{Area(screen)} * SCREENS_OF_LARGE_PICTURES) {
    const auto oldest =
        std::ranges::min_element(largePictures, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (oldest->second.lastFrame == frame) break;
    pixels -= Area(oldest->second.texture.Size());
    largePictures.erase(oldest);
  }
  ++frame;
}

void PictureCache::Shed(bool fewPictures) {
  beforeReuse();
  this->fewPictures = fewPictures;
  largePictures.clear();
  ForgetSmallPictures();
  const PixelSize size = fewPictures ? FirstAtlas(largestAtlas) : largestAtlas;
  atlas.Texture().Size() == size ? atlas.Clear() : atlas.Resize(size);
}

TextureRegion PictureCache::Find(const Sprite& sprite, float pixelsPerUnit, bool grayscale) {
  const PixelSize size = RenderingSize(sprite, pixelsPerUnit);
  const Key key{sprite.Id(), Pack(size.width, size.height, grayscale)};
  const Vec2 share = size.ToVec2() / atlas.Texture().Size().ToVec2();
  if (std::max(share.x, share.y) <= LONGEST_SHARED_SIDE && share.x * share.y <= LARGEST_SHARED_AREA) {
    if (const auto known = smallPictures.find(key); known != smallPictures.end()) return known->second;
    const TextureRegion region = AddToAtlas(Render(sprite, size, grayscale));
    return smallPictures[key] = region;
  }
  LargePicture& large = largePictures[key];
  if (!large.texture) {
    const Bitmap picture = Render(sprite, size, grayscale);
    large = {gl::Texture(picture), picture.IsOpaque()};
  }
  large.lastFrame = frame;
  return {.texture = &large.texture, .opaque = large.opaque};
}

GlyphRegion PictureCache::Find(const Glyph& glyph, const GlyphRaster& raster) {
  const Key key{std::hash<const Font*>()(glyph.font),
                Pack(glyph.index, Steps(raster.size), Steps(raster.outline), Steps(raster.shift))};
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  const GlyphPicture picture = glyph.font->Rasterize(glyph.index, raster);
  const TextureRegion region = AddToAtlas(picture.bitmap);
  return glyphs[key] = {region, {picture.offset, picture.offset + picture.bitmap.Size().ToVec2()}};
}

TextureRegion PictureCache::AddToAtlas(const Bitmap& picture) {
  if (const std::optional<TextureRegion> region = atlas.Add(picture)) return *region;
  beforeReuse();
  while (atlas.Texture().Size() != largestAtlas) {
    GrowAtlas();
    if (const std::optional<TextureRegion> region = atlas.Add(picture)) return *region;
  }
  // Starting afresh drops what earlier screens left behind; what is still shown comes back as it is drawn.
  ForgetSmallPictures();
  atlas.Clear();
  return atlas.Add(picture).value();
}

void PictureCache::GrowAtlas() {
  const PixelSize larger = Grown(atlas.Texture().Size(), largestAtlas);
  const Vec2 shrink = atlas.Texture().Size().ToVec2() / larger.ToVec2();
  atlas.Grow(larger);
  const auto move = [&](TextureRegion& region) {
    region.uv = {region.uv.min * shrink, region.uv.max * shrink};
  };
  for (auto& [key, region] : smallPictures) move(region);
  for (auto& [key, glyph] : glyphs) move(glyph.region);
}

void PictureCache::ForgetSmallPictures() {
  smallPictures.clear();
  glyphs.clear();
}

}  // namespace engine
