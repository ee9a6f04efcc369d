/*
 * Sizes and places objects from the outside in, with content sizes gathered from the inside out.
 * LayOut fits an object to its contents if it has a fitter, lets its group arrange the children,
 * then goes down into each active child. Groups ask Measure what a child needs, and Measure may
 * ask a nested group for its content size in turn. Widths are settled before heights, because a
 * height is measured at a given width. Place writes the results into position and sizeDelta.
 */
#include "engine/ui/layout.h"

#include <numeric>

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/measure.h"

namespace engine {

DESCRIBE(LayoutGroup) {
  FIELDS(padding);
}

DESCRIBE(LinearLayout) {
  FIELDS(spacing, justify, align);
}

DESCRIBE(HorizontalLayout) {}

DESCRIBE(VerticalLayout) {}

DESCRIBE(GridLayout) {
  FIELDS(cellSize, spacing, columns, justify, centerLastRow);
}

DESCRIBE(LayoutElement) {
  FIELDS(flex, ignore);
}

DESCRIBE(SizeFitter) {
  FIELDS(fit, minWidth, minHeight, maxWidth, maxHeight);
}

namespace {

/// What a child asks of the line that it stands in.
struct Claim {
  float length = 0;
  float flex = 0;
  bool mayShrink = false;
};

// A positive flex replaces the measured length altogether, so such an item gets only its share of
// the spare length. An item with nothing to measure counts as flex 1.
Claim ClaimOf(const Object& item, std::optional<float> length, int axis) {
  const auto* element = Measure::Enabled<LayoutElement>(item);
  if (element && element->flex > 0) return {.flex = element->flex};
  if (!length) return {.flex = 1};
  // Only widths give way, because a text that is made narrower wraps or shrinks.
  return {.length = *length, .mayShrink = axis == 0 && Measure::IsOpen(item, axis)};
}

// Shares out spare length by flex, or takes a shortage from the items that may shrink, in
// proportion to their length. With 400 available, a fixed 100 and flexes of 1 and 2 give 100, 100
// and 200. With 300 available, a fixed 200 and a shrinkable 200 give a `kept` of 0.5, so 200 and
// 100.
std::vector<float> ShareOut(std::span<const Claim> claims, float available) {
  float spare = available, flex = 0, shrinkable = 0;
  for (const Claim& claim : claims) {
    spare -= claim.length;
    flex += claim.flex;
    if (claim.mayShrink) shrinkable += claim.length;
  }
  const float perFlex = spare > 0 && flex > 0 ? spare / flex : 0;
  // Stops at 0 when the shortage exceeds all that can shrink; the line then overflows.
  const float kept = spare < 0 && shrinkable > 0 ? std::max(0.f, 1 + spare / shrinkable) : 1;
  std::vector<float> lengths;
  lengths.reserve(claims.size());
  for (const Claim& claim : claims) {
    lengths.push_back(claim.length * (claim.mayShrink ? kept : 1) + claim.flex * perFlex);
  }
  return lengths;
}

float Sum(std::span<const float> values) {
  return std::accumulate(values.begin(), values.end(), 0.f);
}

float LeadingShare(Align align) {
  return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0;
}

/// The rectangle of `size` whose top left corner lies `distance` right of and below that of `rect`.
Rect FromTopLeft(const Rect& rect, Vec2 distance, Vec2 size) {
  const Vec2 min{rect.min.x + distance.x, rect.max.y - distance.y - size.y};
  return {min, min + size};
}

// sizeDelta is the size less the span between the anchors: -200 for a 300 wide child stretched
// over a 500 wide parent, and the size itself where the anchors coincide.
void Resize(Object& object, Vec2 size, const Rect& parentRect) {
  object.rect.sizeDelta = size - parentRect.Size() * (object.rect.anchorMax - object.rect.anchorMin);
}

void FitToContents(Object& object, const SizeFitter& fitter, const Rect& parentRect) {
  Vec2 size = object.LocalRect(parentRect).Size();
  // Measure always has an answer on an axis with an enabled fitter, so it can be dereferenced. The
  // height comes second because it depends on the fitted width.
  if (fitter.Fits(0)) size.x = *Measure::Width(object);
  if (fitter.Fits(1)) size.y = *Measure::Height(object, size.x);
  Resize(object, size, parentRect);
}

bool TakesPart(const Object& child) {
  if (!child.IsActive() || child.IsDoomed()) return false;
  const auto* element = Measure::Enabled<LayoutElement>(child);
  return !element || !element->ignore;
}

void LayOut(Object& object, const Rect& parentRect, bool parentIsGroup) {
  // A group has already given its items the size that their fitters ask for.
  if (!parentIsGroup || !TakesPart(object)) {
    if (const auto* fitter = Measure::Enabled<SizeFitter>(object)) FitToContents(object, *fitter, parentRect);
  }
  if (object.ChildSpan().empty()) return;
  const Rect rect = object.LocalRect(parentRect);
  auto* group = Measure::Enabled<LayoutGroup>(object);
  if (group) group->Arrange(rect);
  for (const auto& child : object.ChildSpan()) {
    if (child->IsActive() && !child->IsDoomed()) LayOut(*child, rect, group != nullptr);
  }
}

}  // namespace

// Climbs to the outermost group that decides this object's size, because a change in a nested item
// can move its siblings and resize the groups above.
void RebuildLayout(Object& root) {
  const Ref<Object> parent = root.Parent();
  // An item's size and place are its group's business.
  if (parent && Measure::Enabled<LayoutGroup>(*parent) && TakesPart(root)) return RebuildLayout(*parent);
  LayOut(root, parent ? parent->LocalRect() : Rect{}, false);
}

void RebuildAllLayouts() {
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    if (canvas->IsOutermost()) RebuildLayout(canvas->Owner());
  }
}

std::vector<Object*> LayoutGroup::Items() const {
  std::vector<Object*> items;
  items.reserve(Owner().ChildSpan().size());
  for (const auto& child : Owner().ChildSpan()) {
    if (TakesPart(*child)) items.push_back(child.get());
  }
  return items;
}

// position is the pivot's offset from the anchor point, which the pivot blends between the two
// anchors. For a child stretched over a parent from 0 to 400, with pivot 0.5 and a place from 100
// to 200, the anchor point is 200, so position.x is -50 and sizeDelta.x is -300.
void LayoutGroup::Place(Object& child, const Rect& place, const Rect& parentRect) {
  const RectTransform& rect = child.rect;
  const Vec2 anchor =
      parentRect.min + parentRect.Size() * glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot);
  child.position = Vec3(place.min + place.Size() * rect.pivot - anchor, child.position.z);
  Resize(child, place.Size(), parentRect);
}

float LinearLayout::Gaps(size_t itemCount) const {
  // Without the test for 0, itemCount - 1 would wrap round to a huge number.
  return itemCount == 0 ? 0 : spacing * static_cast<float>(itemCount - 1);
}

std::vector<float> LinearLayout::Widths(std::span<Object* const> items, float innerWidth) const {
  if (axis == 0) {
    std::vector<Claim> claims;
    for (const Object* item : items) claims.push_back(ClaimOf(*item, Measure::Width(*item), 0));
    return ShareOut(claims, innerWidth - Gaps(items.size()));
  }
  std::vector<float> widths;
  // An item that is not open has a fitter or a given size on this axis, so its width is never
  // empty.
  for (const Object* item : items)
    widths.push_back(Measure::IsOpen(*item, 0) ? innerWidth : *Measure::Width(*item));
  return widths;
}

float LinearLayout::ContentWidth() const {
  const auto items = Items();
  float total = Gaps(items.size()), widest = 0;
  for (const Object* item : items) {
    const float width = Measure::Width(*item).value_or(0);
    total += width;
    widest = std::max(widest, width);
  }
  return (axis == 0 ? total : widest) + PaddingSize().x;
}

float LinearLayout::ContentHeight(float width) const {
  const auto items = Items();
  // Shares the width as Arrange does, so that each height is measured at the width the item will
  // get.
  const auto widths = Widths(items, width - PaddingSize().x);
  float total = Gaps(items.size()), tallest = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const float height = Measure::Height(*items[i], widths[i]).value_or(0);
    total += height;
    tallest = std::max(tallest, height);
  }
  return (axis == 1 ? total : tallest) + PaddingSize().y;
}

void LinearLayout::Arrange(const Rect& rect) {
  const auto items = Items();
  const Vec2 inner = rect.Size() - PaddingSize();
  const auto widths = Widths(items, inner.x);

  std::vector<float> heights;
  std::vector<Claim> claims;
  for (size_t i = 0; i < items.size(); ++i) {
    const Object& item = *items[i];
    if (axis == 0) {
      heights.push_back(Measure::IsOpen(item, 1) ? inner.y : *Measure::Height(item, widths[i]));
    } else {
      claims.push_back(ClaimOf(item, Measure::Height(item, widths[i]), 1));
    }
  }
  if (axis == 1) heights = ShareOut(claims, inner.y - Gaps(items.size()));

  const float spare = inner[axis] - Gaps(items.size()) - Sum(axis == 0 ? widths : heights);
  const bool spreads = justify == Align::SpaceBetween && items.size() > 1 && spare > 0;
  // Three items of 100 in a length of 500 with a spacing of 10 leave 180 spare, so the gap is 100
  // and they start at 0, 200 and 400.
  const float gap = spacing + (spreads ? spare / static_cast<float>(items.size() - 1) : 0);
  float along = spare * LeadingShare(justify);
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 size{widths[i], heights[i]};
    Vec2 distance = (inner - size) * LeadingShare(align);
    distance[axis] = along;
    along += size[axis] + gap;
    Place(*items[i], FromTopLeft(rect, distance + Vec2(padding.left, padding.top), size), rect);
  }
}

// n columns take n pitches less one spacing, hence the spacing added to the width: 320 with cells
// of 100 and a spacing of 10 gives 330 / 110, or 3. The allowance keeps a rounding error from
// losing a column, and the result is at least 1 because callers divide by it.
int GridLayout::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  constexpr float ROUNDING_ALLOWANCE = 0.01f;
  const float pitch = std::max(1.f, cellSize.x + spacing.x);
  return std::max(1, static_cast<int>((width - PaddingSize().x + spacing.x + ROUNDING_ALLOWANCE) / pitch));
}

float GridLayout::ContentWidth() const {
  const int count = columns > 0 ? columns : static_cast<int>(Items().size());
  return std::max(0.f, count * (cellSize.x + spacing.x) - spacing.x) + PaddingSize().x;
}

float GridLayout::ContentHeight(float width) const {
  const int perRow = ColumnsIn(width);
  // Rounds up: 7 items at 3 per row make 3 rows.
  const int rows = (static_cast<int>(Items().size()) + perRow - 1) / perRow;
  return std::max(0.f, rows * (cellSize.y + spacing.y) - spacing.y) + PaddingSize().y;
}

void GridLayout::Arrange(const Rect& rect) {
  const auto items = Items();
  const int count = static_cast<int>(items.size());
  const int perRow = ColumnsIn(rect.Size().x);
  const float innerWidth = rect.Size().x - PaddingSize().x;
  const Vec2 cell{cellSize.x > 0 ? cellSize.x : (innerWidth + spacing.x) / perRow - spacing.x, cellSize.y};
  const Vec2 pitch = cell + spacing;
  const Vec2 origin{padding.left + (innerWidth + spacing.x - perRow * pitch.x) * LeadingShare(justify),
                    padding.top};

  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // Above 0 only in a last row that is not full: 5 items at 3 per row leave 1 cell empty, which
    // moves that row right by half a pitch.
    const int emptyCells = centerLastRow ? std::max(0, (row + 1) * perRow - count) : 0;
    const Vec2 index(i % perRow + emptyCells * 0.5f, row);
    Place(*items[i], FromTopLeft(rect, origin + index * pitch, cell), rect);
  }
}

}  // namespace engine
