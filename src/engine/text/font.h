#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"

namespace engine {

enum class FontStyle { Heading, HeadingUpright, Body, BodyBold };

class Font;

struct Glyph {
  const Font* font = nullptr;
  unsigned index = 0;
  /// In ems.
  float advance = 0;
};

/// How a glyph is to be rasterised, in pixels.
struct GlyphRaster {
  float size = 0;
  /// How far the shape is grown on every side.
  float outline = 0;
  /// How far to the right of a whole pixel the pen is, 0..1.
  float shift = 0;
};

struct GlyphPicture {
  /// Premultiplied white.
  Bitmap bitmap;
  /// From the pen to the bitmap's bottom left corner, in pixels.
  Vec2 offset;
};

/// One typeface. Its measures do not depend on the size it is drawn at, so text wraps alike in any window.
class Font {
 public:
  /// In ems. Every face shares them, so that a character from the fallback face does not move its line.
  static constexpr float ASCENT = 0.94f, DESCENT = 0.23f, CAP_HEIGHT = 0.71f;

  /// The packed font of that style, loaded on first use.
  static const Font& Get(FontStyle style);

  /// The asset at `path`. Throws when there is none or it is not a font.
  explicit Font(const std::string& path);
  ~Font();

  /// From the fallback face when this one lacks the character.
  Glyph Find(char32_t character) const;

  /// What to add to the first character's advance, in ems.
  float Kerning(char32_t first, char32_t second) const;

  GlyphPicture Rasterize(unsigned glyphIndex, const GlyphRaster& raster) const;

 private:
  struct Face;

  Glyph FindOwn(char32_t character) const;
  float MeasureKerning(char32_t first, char32_t second) const;

  std::unique_ptr<Face> face;
  mutable std::unordered_map<char32_t, Glyph> glyphs;
  mutable std::unordered_map<uint64_t, float> kerning;
};

}  // namespace engine
