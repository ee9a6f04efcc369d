#include "engine/text/font.h"

#include <array>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/data/assets.h"

namespace engine {
namespace {

constexpr std::array FONT_FILES{"fonts/heading.ttf", "fonts/heading_upright.ttf", "fonts/body.ttf",
                                "fonts/body_bold.ttf"};
constexpr const char* FALLBACK_FILE = "fonts/fallback.ttf";

/// Below this many pixels, heights are fitted to the pixel grid.
constexpr float LARGEST_HINTED_SIZE = 32;

const Font& Fallback() {
  static const Font FALLBACK(Assets::Read(FALLBACK_FILE));
  return FALLBACK;
}

FT_Pos ToFixed(float pixels) {
  return RoundToInt(pixels * 64);
}

bool IsDigit(char32_t character) {
  return character >= '0' && character <= '9';
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

/// With a clear pixel all round, so that the edge stays smooth when the glyph is turned or scaled.
GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
  GlyphPicture picture{Bitmap({width + 2, height + 2}), Vec2(glyph.left - 1, glyph.top - height - 1)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      picture.bitmap.At(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
    }
  }
  return picture;
}

}  // namespace

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;

  ~Face() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }
  float ToEms(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

const Font& Font::Get(FontStyle style) {
  static std::array<std::unique_ptr<Font>, FONT_FILES.size()> fonts;
  const auto index = static_cast<size_t>(style);
  if (!fonts.at(index)) fonts[index] = std::make_unique<Font>(Assets::Read(FONT_FILES[index]));
  return *fonts[index];
}

Font::Font(std::string bytes) : file(std::move(bytes)), face(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face->library) != 0 ||
      FT_New_Memory_Face(face->library, reinterpret_cast<const FT_Byte*>(file.data()),
                         static_cast<FT_Long>(file.size()), 0, &face->outlines) != 0) {
    throw std::runtime_error("A font file cannot be read");
  }
  hb_blob_t* blob = hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* tables = hb_face_create(blob, 0);
  face->shaper = hb_font_create(tables);
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
}

Font::~Font() = default;

Glyph Font::FindOwn(char32_t character) const {
  const unsigned index = FT_Get_Char_Index(face->outlines, character);
  return {this, index, face->ToEms(hb_font_get_glyph_h_advance(face->shaper, index))};
}

Glyph Font::Find(char32_t character) const {
  if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
  const Glyph own = FindOwn(character);
  return glyphs[character] = own.index != 0 ? own : Fallback().FindOwn(character);
}

float Font::Kerning(char32_t first, char32_t second) const {
  // Digits keep one width, so that a running clock does not tremble.
  if (IsDigit(first) || IsDigit(second)) return 0;
  const auto [pair, isNew] = kerning.try_emplace(uint64_t{first} << 32 | second);
  if (isNew) pair->second = MeasureKerning(first, second);
  return pair->second;
}

float Font::MeasureKerning(char32_t first, char32_t second) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  const std::array<uint32_t, 2> pair{first, second};
  hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(face->shaper, buffer.get(), nullptr, 0);
  if (hb_buffer_get_length(buffer.get()) != pair.size()) return 0;
  return face->ToEms(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance) -
         FindOwn(first).advance;
}

GlyphPicture Font::Rasterize(unsigned glyphIndex, const GlyphRaster& raster) const {
  const FT_Int32 hinting = raster.size < LARGEST_HINTED_SIZE ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(face->outlines, 0, ToFixed(raster.size), 0, 0) != 0 ||
      FT_Load_Glyph(face->outlines, glyphIndex, FT_LOAD_NO_BITMAP | hinting) != 0 ||
      FT_Get_Glyph(face->outlines->glyph, &glyph) != 0) {
    return {.bitmap = Bitmap({1, 1})};
  }
  if (raster.outline > 0) Grow(face->library, glyph, raster.outline);
  const FT_Vector pen{ToFixed(raster.shift), 0};
  const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &pen, /*destroy=*/true) == 0;
  GlyphPicture picture =
      rendered ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{.bitmap = Bitmap({1, 1})};
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace engine
