/*
 * Reads a font file through FreeType, which draws the outlines, and HarfBuzz, which measures
 * advances and kerning. Both get their bytes from one Face, which fetches the asset in pieces. The
 * constructor finds the tables, then opens FreeType, then HarfBuzz, as each step uses what the one
 * before has set. Find and Kerning remember their answers, while Rasterize draws anew at each
 * call. Even the const methods change these caches, the read window and FreeType's current size,
 * so calls on one Font must not overlap between threads.
 */
#include "engine/text/font.h"

#include <array>
#include <cstring>
#include <map>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/data/assets.h"

namespace engine {
namespace {

// In the order of FontStyle, whose values Font::Get uses as indices.
constexpr std::array FONT_FILES{"fonts/heading.ttf", "fonts/heading_upright.ttf", "fonts/body.ttf",
                                "fonts/body_bold.ttf"};
constexpr const char* FALLBACK_FILE = "fonts/fallback.ttf";

/// Below this many pixels, heights are fitted to the pixel grid.
constexpr float LARGEST_HINTED_SIZE = 32;

/// A font's file is read this much at a time, as its faces read a few bytes here and there.
constexpr size_t READ_AHEAD = 16 * 1024;

// Loaded when a character is first missing from another font, and then kept.
const Font& Fallback() {
  static const Font FALLBACK(FALLBACK_FILE);
  return FALLBACK;
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
  return RoundToInt(pixels * 64);
}

bool IsDigit(char32_t character) {
  return character >= '0' && character <= '9';
}

// Replaces `glyph` by its outer border, filled, and frees the old one. If no stroker can be made,
// the glyph stays as it was.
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
  // `top` is the height of the upper edge above the baseline. With a top of 10 and a height of 12
  // the glyph reaches down to -2, and the clear pixel makes that -3.
  GlyphPicture picture{Bitmap({width + 2, height + 2}), Vec2(glyph.left - 1, glyph.top - height - 1)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows lie `pitch` bytes apart, which can be more than the width.
      const uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      picture.bitmap.At(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
    }
  }
  return picture;
}

}  // namespace

/// The font's file is read in pieces as the faces ask for them: a face keeps the tables that it uses, and
/// reads a glyph's outline when it draws it, so that little of a file stays in memory.
struct Font::Face {
  std::shared_ptr<const AssetSource> source;
  std::string path;
  /// Where each table lies in the file, by tag.
  std::map<hb_tag_t, std::pair<size_t, size_t>> tables;
  /// The piece of the file read last, from `windowStart` on.
  mutable std::string window;
  mutable size_t windowStart = 0;
  // FreeType keeps a pointer to this while the face is open, so it has to live as long as
  // `outlines`.
  FT_StreamRec stream{};
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;

  // Closing the library closes `outlines` too. Both calls accept null, so a Face that the
  // constructor gave up halfway can still be destroyed.
  ~Face() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }
  float ToEms(hb_position_t units) const { return static_cast<float>(units) / outlines->units_per_EM; }

  // May return fewer bytes than asked for, or none, at the file's end or when reading fails;
  // callers have to look at the size. A large read bypasses the window and leaves it in place for
  // the small reads around it.
  std::string Read(size_t offset, size_t size) const {
    if (size > READ_AHEAD) return source->ReadPart(path, offset, size).value_or("");
    if (offset < windowStart || offset + size > windowStart + window.size()) {
      window = source->ReadPart(path, offset, READ_AHEAD).value_or("");
      windowStart = offset;
    }
    const size_t start = std::min(offset - windowStart, window.size());
    return window.substr(start, size);
  }

  /// From the table directory at the file's start.
  void FindTables() {
    // Numbers in the file have their highest byte first: the bytes 1 and 2 give 1 << 8 | 2 = 258.
    // The cast keeps bytes above 127 from turning negative.
    const auto number = [](std::string_view bytes) {
      uint32_t value = 0;
      for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
      return value;
    };
    const std::string header = Read(0, 12);
    // The table count is in bytes 4 and 5 of the header. A short header counts as no tables, which
    // the constructor rejects.
    const size_t count = header.size() == 12 ? number(std::string_view(header).substr(4, 2)) : 0;
    const std::string directory = Read(12, 16 * count);
    for (size_t at = 0; at + 16 <= directory.size(); at += 16) {
      const std::string_view entry = std::string_view(directory).substr(at, 16);
      // An entry holds the tag, a checksum that is skipped, the offset and the length, four bytes
      // each.
      tables[number(entry.substr(0, 4))] = {number(entry.substr(8, 4)), number(entry.substr(12, 4))};
    }
  }

  static unsigned long ReadStream(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                                  unsigned long count) {
    // With no count, FreeType only moves to the offset, and wants 0 for success.
    if (count == 0) return offset <= stream->size ? 0 : 1;
    const std::string bytes = static_cast<const Face*>(stream->descriptor.pointer)->Read(offset, count);
    std::memcpy(buffer, bytes.data(), bytes.size());
    return bytes.size();
  }

  // The blob points into a string on the heap, which HarfBuzz deletes through the callback when it
  // drops the blob. It must not point into `window`, which the next read may replace.
  static hb_blob_t* ReadTable(hb_face_t*, hb_tag_t tag, void* face) {
    const auto& tables = static_cast<const Face*>(face)->tables;
    const auto table = tables.find(tag);
    if (table == tables.end()) return hb_blob_get_empty();
    auto* bytes =
        new std::string(static_cast<const Face*>(face)->Read(table->second.first, table->second.second));
    return hb_blob_create(bytes->data(), static_cast<unsigned>(bytes->size()), HB_MEMORY_MODE_READONLY, bytes,
                          [](void* owned) { delete static_cast<std::string*>(owned); });
  }
};

const Font& Font::Get(FontStyle style) {
  static std::array<std::unique_ptr<Font>, FONT_FILES.size()> fonts;
  const auto index = static_cast<size_t>(style);
  // If loading throws, the slot stays empty and the next call tries again.
  if (!fonts.at(index)) fonts[index] = std::make_unique<Font>(FONT_FILES[index]);
  return *fonts[index];
}

Font::Font(const std::string& path) : face(std::make_unique<Face>()) {
  face->source = Assets::SourceOf(path);
  face->path = path;
  if (face->source) face->FindTables();
  // The tables make up the file.
  for (const auto& [tag, place] : face->tables) {
    // Tables at 100 with 50 bytes and at 200 with 30 give a size of 230.
    face->stream.size = std::max(face->stream.size, static_cast<unsigned long>(place.first + place.second));
  }
  // The callbacks get this pointer back later. It stays valid when other members change, as the
  // Face has its own place on the heap.
  face->stream.descriptor.pointer = face.get();
  face->stream.read = &Face::ReadStream;
  FT_Open_Args open{.flags = FT_OPEN_STREAM, .stream = &face->stream};
  // A missing asset ends here as well, since without a source no tables were found.
  if (face->tables.empty() || FT_Init_FreeType(&face->library) != 0 ||
      FT_Open_Face(face->library, &open, 0, &face->outlines) != 0) {
    throw std::runtime_error(fmt::format("The font {} cannot be read", path));
  }
  hb_face_t* tables = hb_face_create_for_tables(&Face::ReadTable, face.get(), nullptr);
  // Must come before hb_font_create, which takes its scale from the face. Positions are then in
  // font units, as ToEms expects.
  hb_face_set_upem(tables, face->outlines->units_per_EM);
  face->shaper = hb_font_create(tables);
  // Drops only this reference; the shaper holds its own.
  hb_face_destroy(tables);
}

// Defined here because deleting `face` needs the complete Face.
Font::~Font() = default;

// An index of 0 means that the font lacks the character.
Glyph Font::FindOwn(char32_t character) const {
  const unsigned index = FT_Get_Char_Index(face->outlines, character);
  return {this, index, face->ToEms(hb_font_get_glyph_h_advance(face->shaper, index))};
}

Glyph Font::Find(char32_t character) const {
  if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
  const Glyph own = FindOwn(character);
  // FindOwn keeps the fallback from asking itself again. A character that both fonts lack is
  // remembered with the fallback's index 0.
  return glyphs[character] = own.index != 0 ? own : Fallback().FindOwn(character);
}

float Font::Kerning(char32_t first, char32_t second) const {
  // Digits keep one width, so that a running clock does not tremble.
  if (IsDigit(first) || IsDigit(second)) return 0;
  // The first character fills the upper 32 bits, so "AV" and "VA" have separate entries.
  const auto [pair, isNew] = kerning.try_emplace(uint64_t{first} << 32 | second);
  if (isNew) pair->second = MeasureKerning(first, second);
  return pair->second;
}

// Shapes the two characters together and compares the first one's advance with its advance alone:
// 0.60 against 0.65 gives -0.05.
float Font::MeasureKerning(char32_t first, char32_t second) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  const std::array<uint32_t, 2> pair{first, second};
  hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Guessing fills in only what is unset, so the direction has to be set before it.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(face->shaper, buffer.get(), nullptr, 0);
  // The pair may have merged into one glyph, whose advance says nothing about the gap.
  if (hb_buffer_get_length(buffer.get()) != pair.size()) return 0;
  return face->ToEms(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance) -
         FindOwn(first).advance;
}

GlyphPicture Font::Rasterize(unsigned glyphIndex, const GlyphRaster& raster) const {
  const FT_Int32 hinting = raster.size < LARGEST_HINTED_SIZE ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  FT_Glyph glyph = nullptr;
  // The size is set each time, as earlier calls may have left another. With the resolution at 0
  // FreeType assumes 72 dpi, where a point is a pixel.
  if (FT_Set_Char_Size(face->outlines, 0, ToFixed(raster.size), 0, 0) != 0 ||
      FT_Load_Glyph(face->outlines, glyphIndex, FT_LOAD_NO_BITMAP | hinting) != 0 ||
      FT_Get_Glyph(face->outlines->glyph, &glyph) != 0) {
    return {.bitmap = Bitmap({1, 1})};
  }
  // Growing needs the outline, so it comes before the glyph is turned into a bitmap.
  if (raster.outline > 0) Grow(face->library, glyph, raster.outline);
  const FT_Vector pen{ToFixed(raster.shift), 0};
  const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &pen, /*destroy=*/true) == 0;
  GlyphPicture picture =
      rendered ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{.bitmap = Bitmap({1, 1})};
  // On success this frees the bitmap glyph that took the outline's place, otherwise the outline.
  // The picture has its own copy of the pixels.
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace engine
