/*
 * Translates authored edges, sizes and shifts into anchors, pivot, size delta and position.
 * Shorthands are first split into single keys by `SpellOutPlacement`; `ApplyPlacement` then reads
 * those keys and handles both axes through the same code. A length keeps its share of the parent
 * and its units apart all the way, since shares end up in the anchors and units in the size delta
 * and position.
 */
#include "engine/scene/placement.h"

#include <array>

#include "engine/data/read.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A key that `ApplyPlacement` reads has to be listed here too, or `SpellOutPlacement` rejects it.
constexpr std::array PROPERTIES{"left", "right", "top",      "bottom", "width",    "height", "x",
                                "y",    "pivot", "position", "offset", "rotation", "scale"};

struct AxisKeys {
  const char* low;
  const char* high;
  const char* size;
  const char* shift;
};

constexpr std::array<AxisKeys, 2> AXES{{{"left", "right", "width", "x"}, {"bottom", "top", "height", "y"}}};

/// Units, or a share of the parent when written as "25%".
struct Length {
  float share = 0;
  float units = 0;

  static Length FromNode(const Node& node) {
    if (!node.Text().ends_with('%')) return {0, ReadAs<float>(node)};
    return {ReadAs<float>(node.WithText(node.text.substr(0, node.text.size() - 1))) / 100, 0};
  }

  Length operator+(Length other) const { return {share + other.share, units + other.units}; }
  Length operator*(float factor) const { return {share * factor, units * factor}; }
  Length operator-(Length other) const { return *this + other * -1; }
};

void PlaceAlong(int axis, Object& object, const Node& properties) {
  constexpr Length WHOLE{1, 0};
  const AxisKeys& keys = AXES.at(axis);
  const auto length = [&](const char* key) { return ReadOr<std::optional<Length>>(properties, key, {}); };
  const auto low = length(keys.low);
  const auto high = length(keys.high);
  const auto size = length(keys.size);

  // Both edges, measured from the parent's low edge.
  Length from = low.value_or(Length{});
  // With neither edges nor size this spans the whole parent; with both edges a size is ignored.
  Length to = WHOLE - high.value_or(Length{});
  float pivot = 0.5f;
  if (low.has_value() != high.has_value()) {
    (low ? to : from) = low ? from + size.value_or(Length{}) : to - size.value_or(Length{});
    // With no size of its own it will be fitted to its contents, and must grow away from the pinned edge.
    if (!size) pivot = low ? 0 : 1;
  } else if (!low && size) {
    // A width of 40 runs from 50% - 20 to 50% + 20.
    from = (WHOLE - *size) * 0.5f;
    to = (WHOLE + *size) * 0.5f;
  }

  const Length shift = length(keys.shift).value_or(Length{});
  RectTransform& rect = object.rect;
  rect.pivot[axis] = ReadOr(properties, "pivot", Vec2(pivot))[axis];
  rect.anchorMin[axis] = from.share + shift.share;
  rect.anchorMax[axis] = to.share + shift.share;
  rect.sizeDelta[axis] = to.units - from.units;
  // Adds to the authored position, so that has to be read before. In a parent 100 wide, left 10
  // and right 20 give a size delta of -30 and, with a pivot of 0.5, a position of 10 - 15 = -5
  // from the parent's middle.
  object.position[axis] += from.units + shift.units + rect.sizeDelta[axis] * rect.pivot[axis];
}

// Like the sides of `Insets`, fewer values than keys are repeated.
std::vector<Node> Distribute(const Node& property, std::initializer_list<const char*> keys) {
  const auto values = property.IsList() ? property.children : std::vector{property};
  // For `inset`, the values 10 and 20 give top 10, right 20, bottom 10 and left 20; three values
  // do not divide four keys and fail.
  if (values.empty() || keys.size() % values.size() != 0) property.Fail("wrong number of values");
  std::vector<Node> single;
  for (const char* key : keys) {
    single.push_back(values[single.size() % values.size()]);
    single.back().key = key;
  }
  return single;
}

}  // namespace

std::vector<Node> SpellOutPlacement(const Node& property) {
  if (property.key == "size") return Distribute(property, {"width", "height"});
  if (property.key == "inset") return Distribute(property, {"top", "right", "bottom", "left"});
  if (std::ranges::count(PROPERTIES, property.key) == 0) property.Fail("objects have no such property");
  return {property};
}

void ApplyPlacement(Object& object, const Node& properties) {
  object.position = ReadOr(properties, "position", object.position);
  object.offset = ReadOr(properties, "offset", object.offset);
  object.rotation = ReadOr(properties, "rotation", object.rotation);
  object.scale = ReadOr(properties, "scale", object.scale);
  PlaceAlong(0, object, properties);
  PlaceAlong(1, object, properties);
}

}  // namespace engine
