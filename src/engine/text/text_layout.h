#pragma once

#include <limits>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {

inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

struct TextFormat {
  FontStyle font = FontStyle::Body;
  /// The height of an em, in canvas units.
  float size = 36;
  /// Text that does not fit shrinks, but no further than this.
  float minSize = UNLIMITED;
  float lineSpacing = 1;
  bool wrap = true;
  /// What still does not fit is cut off with "…".
  bool ellipsis = false;
  /// Where the text sits in its box: (0, 0) is bottom left, (1, 1) top right.
  Vec2 alignment{0, 1};

  bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter : StyledCharacter {
  /// Has no font for a picture, a space or a line break.
  Glyph glyph;
  float size = 0;
  float advance = 0;
  /// On the baseline, from the box's top left corner, y up.
  Vec2 pen;

  /// The character's share of its line.
  Rect Cell() const {
    return {pen - Vec2(0, Font::DESCENT * size), pen + Vec2(advance, Font::ASCENT * size)};
  }
};

struct TextLine {
  /// Indices of the characters, with any trailing spaces and the line break.
  size_t begin = 0, end = 0;
  /// Without trailing spaces.
  float width = 0;
  /// Of the largest character.
  float size = 0;
  /// Where the line starts, like a character's pen.
  Vec2 pen;
};

/// Text broken into lines and placed in a box. It needs no graphics context.
struct TextLayout {
  std::vector<PlacedCharacter> characters;
  /// Never empty.
  std::vector<TextLine> lines;
  /// The size of an em after shrinking.
  float fontSize = 0;
  /// The widest line and the height of all lines.
  Vec2 size;
  /// Some of the text lies outside the box.
  bool overflows = false;

  /// A side of `box` that is `UNLIMITED` limits nothing and aligns as if it had no length.
  static TextLayout Make(const RichText& text, const TextFormat& format, Vec2 box);

  /// The line, of no width, that a caret before character `index` covers.
  Rect Caret(size_t index) const;

  /// The caret position nearest to `point`.
  size_t CaretIndexAt(Vec2 point) const;
};

}  // namespace engine
