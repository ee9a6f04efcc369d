#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/gradient.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A label or a paragraph. By default it is centred, wraps, and shrinks to fit its rectangle.
/// Wrap whatever a player typed in `RichText::Literal`, or switch `richText` off.
class Text : public Graphic, public LayoutSource {
  COMPONENT(Text, Graphic)

 public:
  static constexpr float SMALLEST_READABLE_SIZE = 28;

  std::string text;
  FontStyle font = FontStyle::Body;
  /// In canvas units.
  float size = 36;
  /// The text shrinks to fit, but no further than this. At `size` or above it does not shrink.
  float minSize = SMALLEST_READABLE_SIZE;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  /// Cuts off what does not fit even at `minSize`.
  bool ellipsis = false;
  bool upperCase = false;
  /// Whether tags are read; see `RichText`.
  bool richText = true;
  float lineSpacing = 1;

  Gradient gradient;
  /// The outline's width, in canvas units.
  float outline = 0;
  Color outlineColor = BLACK;
  /// The drop shadow's offset, y up; none at zero.
  Vec2 shadow{0, 0};
  Color shadowColor = BLACK.WithAlpha(0.45f);

  void Draw(Painter& painter, const Rect& rect) override;

  /// The room that the text takes at its full size, wrapped at `width`.
  Vec2 PreferredSize(float width = UNLIMITED) const;
  float PreferredWidth() override { return PreferredSize().x; }
  float PreferredHeight(float width) override { return text.empty() ? 0 : PreferredSize(width).y; }

  /// What a reader sees: no tags, no pictures, and in capitals if asked for.
  std::string VisibleText() const;

  /// Whether some of the text lies outside the rectangle, even after shrinking.
  bool Overflows() const { return LaidOut().overflows; }

  /// The size of an em after shrinking.
  float ShownSize() const { return LaidOut().fontSize; }

  // Points and rectangles are in the object's own space. Indices count characters, not bytes.

  /// The target of the link at or just beside `point`.
  std::optional<std::string> LinkAt(Vec2 point) const;
  /// A point on the first link whose text or target holds `label`.
  std::optional<Vec2> FindLink(std::string_view label) const;
  /// The line, of no width, that a caret before character `index` covers.
  Rect Caret(size_t index) const;
  size_t CaretIndexAt(Vec2 point) const;

 private:
  /// The fields that the parsed text depends on.
  struct Source {
    std::string text;
    float size = 0;
    bool upperCase = false, richText = false;
  };
  struct Measure {
    TextFormat format;
    Vec2 box;
    bool operator==(const Measure&) const = default;
  };

  const RichText& Parsed() const;
  TextFormat Format() const;
  const TextLayout& LaidOut() const;
  const TextLayout& LaidOut(const Rect& rect) const;
  float RasterScale(const Painter& painter);

  mutable Source source;
  mutable RichText parsed;
  mutable std::optional<Measure> layoutMeasure;
  mutable TextLayout layout;
  /// Layouts ask for the size at two widths in every frame.
  mutable std::vector<std::pair<Measure, Vec2>> preferredSizes;
  float lastDrawnScale = 1;
};

}  // namespace engine
