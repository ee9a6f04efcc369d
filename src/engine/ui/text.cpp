/*
 * Parses, lays out and paints a string, and answers questions about links and carets from the same
 * layout. `Parsed` and `LaidOut` are caches that compare the fields with those of the last run, so
 * fields can be written directly and take effect at the next query or draw. Layout space starts at
 * the rectangle's top left corner, and the public methods convert to and from the object's own
 * space.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/scene/describe.h"
#include "engine/text/text_painting.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr size_t REMEMBERED_SIZES = 4;

/// In canvas units: a line of text is lower than a fingertip.
constexpr float LINK_REACH = 24;

/// In ems. Text whose rectangle is further than this from the clip is not even laid out.
constexpr float FURTHEST_OVERFLOW = 4;

/// A rectangle with no width or no height does not limit the text that way.
Vec2 Room(Vec2 size) {
  return {size.x > 0 ? size.x : UNLIMITED, size.y > 0 ? size.y : UNLIMITED};
}

Vec2 Alignment(TextAlign align) {
  // Relies on the enum's order, three to a row from the top. `BottomRight` is 8, so column 2 and
  // row 2 give (1, 0); `TopLeft` gives (0, 1).
  const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
  return Vec2(column, 2 - row) * 0.5f;
}

Vec2 TopLeft(const Rect& rect) {
  return {rect.min.x, rect.max.y};
}

float Distance(const Rect& rect, Vec2 point) {
  // Zero for a point inside, as clamping leaves it where it is.
  return glm::distance(point, glm::clamp(point, rect.min, rect.max));
}

}  // namespace

DESCRIBE(Text) {
  FIELDS(text, font, size, minSize, align, wrap, ellipsis, upperCase, richText, lineSpacing, gradient,
         outline, outlineColor, shadow, shadowColor);
}

const RichText& Text::Parsed() const {
  if (source.text != text || source.size != size || source.upperCase != upperCase ||
      source.richText != richText) {
    source = {text, size, upperCase, richText};
    parsed = richText ? RichText::Parse(text, size) : RichText::Plain(text);
    if (upperCase) parsed.MakeUpperCase();
    // A `Measure` holds format and box but not the characters, so layouts of the old text would
    // still seem to match if they were kept.
    layoutMeasure.reset();
    preferredSizes.clear();
  }
  return parsed;
}

TextFormat Text::Format() const {
  return {font, std::max(size, 0.f), minSize, lineSpacing, wrap, ellipsis, Alignment(align)};
}

const TextLayout& Text::LaidOut() const {
  return LaidOut(Owner().LocalRect());
}

const TextLayout& Text::LaidOut(const Rect& rect) const {
  // Has to come before the comparison, since it may reset `layoutMeasure`. The layout returned is
  // the cached one, which a later call with another rectangle overwrites.
  const RichText& characters = Parsed();
  if (const Measure measure{Format(), Room(rect.Size())}; layoutMeasure != measure) {
    layout = TextLayout::Make(characters, measure.format, measure.box);
    layoutMeasure = measure;
  }
  return layout;
}

Vec2 Text::PreferredSize(float width) const {
  const RichText& characters = Parsed();
  // Height is left unlimited, and so is a width of 0. `minSize`, `ellipsis` and `align` are not
  // passed on, so changing them does not cause a new measurement.
  const Measure measure{{.font = font, .size = size, .lineSpacing = lineSpacing, .wrap = wrap},
                        Room({width, 0})};
  for (const auto& [asked, answer] : preferredSizes) {
    if (asked == measure) return answer;
  }
  // Drops all the remembered sizes at once rather than the oldest, which keeps the list at four or
  // fewer.
  if (preferredSizes.size() == REMEMBERED_SIZES) preferredSizes.clear();
  return preferredSizes.emplace_back(measure, TextLayout::Make(characters, measure.format, measure.box).size)
      .second;
}

std::string Text::VisibleText() const {
  return Parsed().ToString();
}

std::optional<std::string> Text::LinkAt(Vec2 point) const {
  const Vec2 inLayout = point - TopLeft(Owner().LocalRect());
  std::optional<std::string> target;
  float nearest = LINK_REACH;
  for (const PlacedCharacter& each : LaidOut().characters) {
    // `nearest` starts at the reach, so a character 24 units away or more is no hit. At equal
    // distances the earlier character wins.
    if (!each.style.link || Distance(each.Cell(), inLayout) >= nearest) continue;
    nearest = Distance(each.Cell(), inLayout);
    target = parsed.links[*each.style.link];
  }
  return target;
}

std::optional<Vec2> Text::FindLink(std::string_view label) const {
  const std::vector<PlacedCharacter>& characters = LaidOut().characters;
  for (auto first = characters.begin(); first != characters.end();) {
    const std::optional<size_t> link = first->style.link;
    const Vec2 point = TopLeft(Owner().LocalRect()) + first->Cell().Center();
    std::u32string shown;
    // Gathers neighbouring characters with the same link, or with none, into one run. This moves
    // `first` on, so `point` is taken before it.
    for (; first != characters.end() && first->style.link == link; ++first) shown += first->character;
    const auto holdsLabel = [&](const std::string& whole) { return whole.find(label) != std::string::npos; };
    if (link && (holdsLabel(Utf8::Encode(shown)) || holdsLabel(parsed.links[*link]))) return point;
  }
  return {};
}

Rect Text::Caret(size_t index) const {
  const Vec2 origin = TopLeft(Owner().LocalRect());
  const Rect caret = LaidOut().Caret(index);
  return {origin + caret.min, origin + caret.max};
}

size_t Text::CaretIndexAt(Vec2 point) const {
  return LaidOut().CaretIndexAt(point - TopLeft(Owner().LocalRect()));
}

/// Text at rest is rasterised at exactly its scale. While the scale moves, the nearest whole multiple
/// serves, or each frame would add an alphabet to the atlas.
float Text::RasterScale(const Painter& painter) {
  const Vec2 axes = painter.state.transform.Scale() / painter.PixelsPerUnit();
  const float scale = std::max(axes.x, axes.y);
  // At rest means exactly the same scale as in the last draw, and upright. While moving, 1.3 is
  // rasterised at 1, 1.6 at 2, and 0.4 at 1.
  const bool atRest = std::exchange(lastDrawnScale, scale) == scale && painter.state.transform.IsUpright();
  return painter.PixelsPerUnit() * (atRest ? scale : std::max(1.f, std::round(scale)));
}

void Text::Draw(Painter& painter, const Rect& rect) {
  const float margin = size * FURTHEST_OVERFLOW;
  // An empty rectangle does not bound the text, so it is never grounds for skipping the draw.
  if (text.empty() || (!rect.IsEmpty() && !painter.IsVisible({rect.min - margin, rect.max + margin}))) return;
  const TextInk ink{color, gradient.top, gradient.bottom, outline, outlineColor, shadow, shadowColor};
  PaintText(painter, LaidOut(rect), TopLeft(rect), ink, RasterScale(painter));
}

}  // namespace engine
