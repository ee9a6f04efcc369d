#include "engine/text/text_layout.h"

#include <ranges>
#include <span>

namespace engine {
namespace {

/// In ems: a square picture and a little air.
constexpr float PICTURE_ADVANCE = 1.2f;
/// In ems: the empty part of a single line, which may stand outside the box.
constexpr float VERTICAL_SLACK = 0.2f;
/// In canvas units: a box made from a measured size must still fit after rounding.
constexpr float TOLERANCE = 0.05f;

bool IsSpace(char32_t character) {
  return character == ' ' || character == '\t' || character == U'\u200B';
}

bool IsInvisible(char32_t character) {
  return character < ' ' || character == U'\u200B';
}

bool IsDigit(char32_t character) {
  return character >= '0' && character <= '9';
}

/// Finds each character's glyph, and its advance in ems of the text's own size.
std::vector<PlacedCharacter> Shape(std::span<const StyledCharacter> text, const Font& font) {
  std::vector<PlacedCharacter> shaped;
  shaped.reserve(text.size());
  for (const StyledCharacter& each : text) {
    PlacedCharacter next{each};
    if (each.sprite) {
      next.advance = PICTURE_ADVANCE;
    } else if (IsSpace(each.character) && each.character != U'\u200B') {
      next.advance = font.Find(' ').advance;
    } else if (!IsInvisible(each.character)) {
      next.glyph = font.Find(each.character);
      next.advance = next.glyph.advance;
    }
    next.advance *= each.style.scale;
    if (next.glyph.font == &font && !shaped.empty() && shaped.back().glyph.font == &font) {
      shaped.back().advance +=
          font.Kerning(shaped.back().character, each.character) * shaped.back().style.scale;
    }
    shaped.push_back(next);
  }
  return shaped;
}

/// Breaks shaped text into lines at one size.
class Paragraph {
 public:
  Paragraph(std::span<const PlacedCharacter> text, const TextFormat& format, float fontSize, Vec2 box)
      : fontSize(fontSize), text(text), box(box) {
    const float widthInEms = format.wrap ? (box.x + TOLERANCE) / fontSize : UNLIMITED;
    std::vector<size_t> ends;
    size_t begin = 0;
    do {
      ends.push_back(LineEnd(begin, widthInEms));
      begin = ends.back();
    } while (begin < text.size());
    if (!splitsWord) KeepLastWordsCompany(ends, widthInEms);
    begin = 0;
    for (const size_t end : ends) {
      AddLine(begin, end, format.lineSpacing);
      begin = end;
    }
    if (!text.empty() && text.back().character == '\n') AddLine(begin, begin, format.lineSpacing);
  }

  bool Fits() const {
    const float slack = lines.size() == 1 ? VERTICAL_SLACK * fontSize : 0;
    return size.x <= box.x + TOLERANCE && size.y <= box.y + slack + TOLERANCE;
  }

  float fontSize;
  std::vector<TextLine> lines;
  Vec2 size;
  bool splitsWord = false;

 private:
  /// French sets a space before these, and it must not start a line with one.
  bool IsTrailingMark(size_t index) const {
    return std::u32string_view(U"!?:;%»").find(text[index].character) != std::u32string_view::npos;
  }

  /// Where the word before the one at `index` begins, past the spaces between them; `index` when there is
  /// none.
  size_t PreviousWordStart(size_t index) const {
    size_t start = index;
    while (start > 0 && IsSpace(text[start - 1].character)) --start;
    while (start > 0 && !IsSpace(text[start - 1].character) && text[start - 1].character != '\n') --start;
    return start;
  }

  bool IsLoneDash(size_t index) const {
    return (text[index].character == '-' || text[index].character == U'\u2013') &&
           (index + 1 == text.size() || IsSpace(text[index + 1].character));
  }

  bool StartsWithDigitAfterSpaces(size_t index) const {
    while (index < text.size() && IsSpace(text[index].character)) ++index;
    return index < text.size() && IsDigit(text[index].character);
  }

  /// Digits after a space or a dash go on a figure that began with a digit: "20 000", "2-5", "1h 30m", and
  /// "95 - 105" with its dash.
  bool ContinuesFigure(size_t index) const {
    const bool dash = IsLoneDash(index) && StartsWithDigitAfterSpaces(index + 1);
    if (!dash && !IsDigit(text[index].character)) return false;
    size_t start = PreviousWordStart(index);
    if (!dash && start < index && IsLoneDash(start)) start = PreviousWordStart(start);
    return start < index && IsDigit(text[start].character);
  }

  bool MayBreakBefore(size_t index) const {
    if (ContinuesFigure(index)) return false;
    const char32_t previous = text[index - 1].character;
    if (previous == '-') return index >= 2 && !IsSpace(text[index - 2].character);
    return IsSpace(previous) && !IsTrailingMark(index);
  }

  size_t LineEnd(size_t begin, float widthInEms) {
    float width = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < text.size(); ++i) {
      if (text[i].character == '\n') return i + 1;
      width += text[i].advance;
      if (i == begin || IsSpace(text[i].character)) continue;
      if (MayBreakBefore(i)) lastBreak = i;
      if (width <= widthInEms) continue;
      splitsWord |= lastBreak == begin;
      return lastBreak == begin ? i : lastBreak;
    }
    return text.size();
  }

  bool IsWordStart(size_t index) const { return !IsSpace(text[index].character) && MayBreakBefore(index); }

  bool EndsParagraph(size_t end) const { return end == text.size() || text[end - 1].character == '\n'; }

  /// In ems, without trailing spaces.
  float WidthOf(size_t begin, size_t end) const {
    float width = 0, inked = 0;
    for (size_t i = begin; i < end; ++i) {
      width += text[i].advance;
      if (!IsSpace(text[i].character) && text[i].character != '\n') inked = width;
    }
    return inked;
  }

  /// The start of the last word that begins after `floor` and before `index`, or `floor`.
  size_t WordBefore(size_t index, size_t floor) const {
    while (index > floor + 1 && !IsWordStart(index - 1)) --index;
    return index > floor + 1 ? index - 1 : floor;
  }

  /// A paragraph that would end on a word of its own takes one more word down with it, as long as that leaves
  /// more than one word on the line above, or a single word wider than the one that would have ended alone.
  /// A figure before the word it counts goes down with that word, or both stay: "3 / races" reads as a stray
  /// number.
  void KeepLastWordsCompany(std::vector<size_t>& ends, float widthInEms) const {
    for (size_t line = 1; line < ends.size(); ++line) {
      const size_t above = line >= 2 ? ends[line - 2] : 0, begin = ends[line - 1], end = ends[line];
      if (!EndsParagraph(end) || EndsParagraph(begin) || WordBefore(end, begin) != begin) continue;
      size_t lastWord = WordBefore(begin, above);
      if (lastWord == above) continue;
      if (const size_t count = WordBefore(lastWord, above); IsDigit(text[count].character)) {
        if (count == above) continue;
        lastWord = count;
      }
      if (WidthOf(lastWord, end) > widthInEms) continue;
      if (WordBefore(lastWord, above) != above || WidthOf(above, lastWord) > WidthOf(begin, end))
        ends[line - 1] = lastWord;
    }
  }

  void AddLine(size_t begin, size_t end, float lineSpacing) {
    TextLine line{.begin = begin, .end = end, .size = begin == end ? fontSize : 0};
    float x = 0;
    for (const PlacedCharacter& each : text.subspan(begin, end - begin)) {
      x += each.advance * fontSize;
      if (each.glyph.font || each.sprite) line.width = x;
      if (each.character != '\n' || end - begin == 1)
        line.size = std::max(line.size, each.style.scale * fontSize);
    }
    line.pen.y = -Font::ASCENT * line.size;
    if (!lines.empty()) {
      const float distance = Font::DESCENT * lines.back().size + Font::ASCENT * line.size;
      line.pen.y = lines.back().pen.y - distance * lineSpacing * text[begin - 1].style.lineHeight;
    }
    size = {std::max(size.x, line.width), Font::DESCENT * line.size - line.pen.y};
    lines.push_back(line);
  }

  std::span<const PlacedCharacter> text;
  Vec2 box;
};

/// The last of `first`..`last` that passes `test`, or `first`; those that pass come before those that fail.
template <class Test>
int LastPassing(int first, int last, Test test) {
  while (first < last) {
    const int middle = last - (last - first) / 2;
    test(middle) ? first = middle : last = middle - 1;
  }
  return first;
}

/// Shrinks in whole units, which keeps the number of sizes in the glyph atlas small.
Paragraph LargestThatFits(std::span<const PlacedCharacter> text, const TextFormat& format, Vec2 box) {
  const auto fitsWhole = [](const Paragraph& paragraph) { return paragraph.Fits() && !paragraph.splitsWord; };
  Paragraph full(text, format, format.size, box);
  if (format.minSize >= format.size || fitsWhole(full)) return full;
  const int size = LastPassing(
      std::max(1, RoundToInt(format.minSize)), static_cast<int>(format.size),
      [&](int tried) { return fitsWhole(Paragraph(text, format, static_cast<float>(tried), box)); });
  return {text, format, static_cast<float>(size), box};
}

std::vector<PlacedCharacter> Abridged(const RichText& text, size_t length, const Font& font) {
  while (length > 0 && text.characters[length - 1].character <= ' ') --length;
  std::vector<StyledCharacter> start(text.characters.begin(),
                                     text.characters.begin() + static_cast<int>(length));
  start.push_back({.character = U'…', .style = start.empty() ? TextStyle{} : start.back().style});
  return Shape(start, font);
}

std::vector<PlacedCharacter> AbridgedToFit(const RichText& text, const TextFormat& format, float fontSize,
                                           Vec2 box) {
  const Font& font = Font::Get(format.font);
  const int length = LastPassing(0, static_cast<int>(text.characters.size()), [&](int tried) {
    return Paragraph(Abridged(text, tried, font), format, fontSize, box).Fits();
  });
  return Abridged(text, length, font);
}

void Place(TextLayout& layout, Vec2 alignment, Vec2 box) {
  const Vec2 room = glm::mix(box, Vec2(0), glm::isinf(box));
  for (TextLine& line : layout.lines) {
    line.pen += Vec2((room.x - line.width) * alignment.x, (layout.size.y - room.y) * (1 - alignment.y));
    Vec2 pen = line.pen;
    for (PlacedCharacter& each : std::span(layout.characters).subspan(line.begin, line.end - line.begin)) {
      each.size = each.style.scale * layout.fontSize;
      each.advance *= layout.fontSize;
      each.pen = pen;
      pen.x += each.advance;
    }
  }
}

}  // namespace

TextLayout TextLayout::Make(const RichText& text, const TextFormat& format, Vec2 box) {
  std::vector<PlacedCharacter> shaped = Shape(text.characters, Font::Get(format.font));
  Paragraph paragraph = LargestThatFits(shaped, format, box);
  if (format.ellipsis && !shaped.empty() && !paragraph.Fits()) {
    // A box lower than one line still shows one.
    const Vec2 room(box.x, std::max(box.y, paragraph.lines.front().size));
    if (!Paragraph(shaped, format, paragraph.fontSize, room).Fits()) {
      shaped = AbridgedToFit(text, format, paragraph.fontSize, room);
      paragraph = Paragraph(shaped, format, paragraph.fontSize, box);
    }
  }
  TextLayout layout{.characters = std::move(shaped),
                    .lines = std::move(paragraph.lines),
                    .fontSize = paragraph.fontSize,
                    .size = paragraph.size,
                    .overflows = !text.characters.empty() && !paragraph.Fits()};
  Place(layout, format.alignment, box);
  return layout;
}

Rect TextLayout::Caret(size_t index) const {
  const auto holder = std::ranges::find_if(lines, [&](const TextLine& line) { return index < line.end; });
  const TextLine& line = holder != lines.end() ? *holder : lines.back();
  Vec2 pen = line.pen;
  if (index < line.end) {
    pen = characters[index].pen;
  } else if (line.end > line.begin) {
    pen.x = characters.back().Cell().max.x;
  }
  return {pen - Vec2(0, Font::DESCENT * line.size), pen + Vec2(0, Font::ASCENT * line.size)};
}

size_t TextLayout::CaretIndexAt(Vec2 point) const {
  const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& each) {
    return point.y >= each.pen.y - Font::DESCENT * each.size;
  });
  const size_t last = line == lines.end() - 1 ? line->end : line->end - 1;
  size_t index = line->begin;
  while (index < last && point.x > characters[index].Cell().Center().x) ++index;
  return index;
}

}  // namespace engine
