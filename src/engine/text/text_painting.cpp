/*
 * Draws a finished text layout as textured quads. PaintText builds one TextPainter per call and
 * runs it over the characters up to three times: shadow, then outline, then faces with their
 * pictures and underlines, so that later passes cover earlier ones. For each glyph the pen is
 * settled first, since its position helps to choose the raster that is looked up, and the raster's
 * pixel bounds are then scaled back to canvas units. The TextPainter holds references to the
 * painter and the layout, so both must outlive it.
 */
#include "engine/text/text_painting.h"

#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

/// In pixels. Larger glyphs are scaled up rather than allowed to flood the atlas.
constexpr float LARGEST_RASTER = 256;

/// Small glyphs come in this many positions between two pixels, or their spacing would look uneven.
constexpr float SUBPIXEL_POSITIONS = 3, LARGEST_SUBPIXEL_SIZE = 40;

/// In ems.
constexpr float PICTURE_SIDE = 1.1f, UNDERLINE_DEPTH = 0.16f, UNDERLINE_THICKNESS = 0.06f;

// The entry is inserted before the load, so each number is loaded at most once. If that yields no
// sprite, the empty one stays and PaintPicture skips it. References into the map stay valid as
// more pictures are added.
const Sprite& InlinePicture(int number) {
  static std::map<int, Sprite> pictures;
  const auto [entry, isNew] = pictures.try_emplace(number);
  if (isNew) Guarded([&] { entry->second = Sprite::Load(fmt::format("inline/{}", number)); });
  return entry->second;
}

class TextPainter {
 public:
  TextPainter(Painter& painter, const TextLayout& layout, Vec2 origin, float pixelsPerUnit)
      : painter(painter), layout(layout), origin(origin), pixelsPerUnit(pixelsPerUnit) {
    const Affine& transform = painter.state.transform;
    // Snapping needs one raster pixel to cover one screen pixel, so the transform must be upright
    // and its scale must match on both axes.
    onPixelGrid = transform.IsUpright() && glm::length(transform.Scale() - pixelsPerUnit) < 1e-4f;
  }

  /// The glyphs in one colour, grown by `outline`.
  void PaintSilhouette(Vec2 offset, float outline, Color color) {
    for (const PlacedCharacter& each : layout.characters) {
      // Pictures have no font, so they get neither shadow nor outline.
      if (each.glyph.font) PaintGlyph(each, offset, outline, {color});
    }
  }

  void PaintFace(const TextInk& ink) {
    const std::vector<bool> bare = BareEnds();
    for (size_t i = 0; i < layout.characters.size(); ++i) {
      const PlacedCharacter& each = layout.characters[i];
      // A character's own colour replaces the ink's colour and its gradient, but still takes the
      // ink's alpha, so that the whole text fades together.
      const Color color = each.style.color ? *each.style.color * WHITE.WithAlpha(ink.color.a) : ink.color;
      const Paint paint = each.style.color ? Paint{color} : Paint{color * ink.top, color * ink.bottom};
      if (each.glyph.font) PaintGlyph(each, {}, 0, paint);
      if (each.sprite) PaintPicture(each, ink.color.a);
      if (each.style.underline && !bare[i]) PaintUnderline(each, paint.bottom);
    }
  }

 private:
  /// The spaces and the break that end each line, which an underline leaves out.
  std::vector<bool> BareEnds() const {
    std::vector<bool> bare(layout.characters.size(), false);
    for (const TextLine& line : layout.lines) {
      // Walks back from the end of the line to the last glyph or picture. Counting one above the
      // index lets the unsigned loop stop at a line that begins at 0.
      for (size_t i = std::min(line.end, bare.size()); i > line.begin; --i) {
        const PlacedCharacter& each = layout.characters[i - 1];
        if (each.glyph.font || each.sprite) break;
        bare[i - 1] = true;
      }
    }
    return bare;
  }

  void PaintGlyph(const PlacedCharacter& character, Vec2 offset, float outline, const Paint& paint) {
    if (character.size <= 0) return;
    // Raster pixels per canvas unit. A size of 400 at one pixel per unit gives 256 / 400 = 0.64,
    // so the raster is 256 high, and dividing its bounds by 0.64 restores the full size. The check
    // above keeps a size of zero out of the division.
    const float density = std::min(pixelsPerUnit, LARGEST_RASTER / character.size);
    GlyphRaster raster{.size = character.size * density, .outline = outline * density};
    Vec2 pen = origin + character.pen;
    if (onPixelGrid) {
      pen = SnapPen(pen, raster);
      // A whole number of pixels keeps the shifted copy on the grid too: 1.3 units at 2 pixels per
      // unit become 3 pixels, or 1.5 units.
      offset = glm::round(offset * pixelsPerUnit) / pixelsPerUnit;
    }
    const auto [region, bounds] = painter.Pictures().Find(character.glyph, raster);
    // Here y counts raster pixels above the baseline: 0 gives the bottom colour, the height of the
    // capitals the top one.
    const auto colorAt = [&](float y) {
      return Lerp(paint.bottom, paint.top, y / (Font::CAP_HEIGHT * raster.size));
    };
    painter.Fill({pen + offset + bounds.min / density, pen + offset + bounds.max / density}, region,
                 {colorAt(bounds.max.y), colorAt(bounds.min.y)});
  }

  /// Moves the pen onto a pixel, leaving what remains of its horizontal position to the raster.
  Vec2 SnapPen(Vec2 pen, GlyphRaster& raster) const {
    const Vec2 pixel = painter.state.transform(pen);
    const float positions = raster.size < LARGEST_SUBPIXEL_SIZE ? SUBPIXEL_POSITIONS : 1;
    // With three positions, x = 10.4 becomes 10.33, so the pen goes to pixel 10 and the raster is
    // shifted by 0.33. x = 10.9 rounds to 11 with no shift.
    const float x = std::round(pixel.x * positions) / positions;
    raster.shift = x - std::floor(x);
    // Dividing the pixel difference by pixelsPerUnit gives canvas units only because onPixelGrid
    // has established that the two scales agree.
    return pen + (Vec2(std::floor(x), std::round(pixel.y)) - pixel) / pixelsPerUnit;
  }

  void PaintPicture(const PlacedCharacter& character, float alpha) {
    const Sprite& sprite = InlinePicture(*character.sprite);
    if (!sprite) return;
    // The longer side becomes 1.1 em: a 64 by 32 sprite at size 40 is scaled by 44 / 64 and covers
    // 44 by 22 units.
    const float scale = PICTURE_SIDE * character.size / std::max(sprite.Size().x, sprite.Size().y);
    const Vec2 center =
        origin + character.pen + Vec2(character.advance, Font::CAP_HEIGHT * character.size) * 0.5f;
    const Vec2 reach = sprite.FullSize() * scale * 0.5f;
    painter.Fill(painter.Snap({center - reach, center + reach}), painter.Find(sprite, scale * pixelsPerUnit),
                 {WHITE.WithAlpha(alpha)});
  }

  void PaintUnderline(const PlacedCharacter& character, Color color) {
    // Depth and thickness follow the layout's font size, not the character's, so the line stays
    // even under characters of mixed sizes.
    const Vec2 start = origin + character.pen - Vec2(0, UNDERLINE_DEPTH * layout.fontSize);
    // Whole pixels, and at least one, or thin lines would vanish at small sizes. At size 36 and
    // one pixel per unit, 2.16 becomes 2.
    const float pixels = std::max(1.f, std::round(UNDERLINE_THICKNESS * layout.fontSize * pixelsPerUnit));
    painter.Fill({start, start + Vec2(character.advance, pixels / pixelsPerUnit)}, {}, {color});
  }

  Painter& painter;
  const TextLayout& layout;
  Vec2 origin;
  float pixelsPerUnit;
  bool onPixelGrid = false;
};

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, Vec2 origin, const TextInk& ink,
               float pixelsPerUnit) {
  TextPainter text(painter, layout, origin, pixelsPerUnit);
  const Color fade = WHITE.WithAlpha(ink.color.a);
  // The shadow is grown by the outline's width, so that it matches the outlined shape. An offset
  // of zero means no shadow.
  if (ink.shadow != Vec2(0)) text.PaintSilhouette(ink.shadow, ink.outline, ink.shadowColor * fade);
  if (ink.outline > 0) text.PaintSilhouette({}, ink.outline, ink.outlineColor * fade);
  text.PaintFace(ink);
}

}  // namespace engine
