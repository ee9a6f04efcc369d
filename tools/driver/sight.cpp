/*
 * Works out which objects of the interface are in sight and which of them a target means. `Survey`
 * walks every present canvas through `Collect`, which hands clipping, fading and scrolling down
 * from parent to child. `FindInSight` splits off a number such as "#2", and `FindAll` then
 * compares each surveyed object's label and name with the pattern. Nothing is kept between calls,
 * and a `Sight` holds plain pointers, so use the results before the scene changes.
 */
#include "driver/sight.h"

#include <ranges>
#include <sstream>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/measure.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace driver {
namespace {

using namespace engine;

// Tested against the product of the groups' alphas, and separately against a text's own colour.
// Two nested groups of 0.2 make 0.04 and hide what they hold.
constexpr float FAINTEST_ALPHA = 0.05f;

/// What the objects above do to an object.
struct Surroundings {
  Rect clip;
  float alpha = 1;
  bool scrolls = false;
};

float GroupAlpha(const Object& object) {
  const auto* group = Measure::Enabled<CanvasGroup>(object);
  return group ? group->alpha : 1;
}

// The upright box around a rectangle after the matrix has turned or scaled it. A 100 by 40
// rectangle turned by 90 degrees has a reach of (20, 50), so its box is 40 by 100.
Rect Bounds(const Mat4& matrix, const Rect& rect) {
  const Vec2 center = matrix * Vec4(rect.Center(), 0, 1);
  const Vec2 half = glm::abs(rect.Size()) * 0.5f;
  const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
  return {center - reach, center + reach};
}

// Records a parent before its children. `around` is passed by value, so what one object changes
// reaches its descendants but not its siblings.
void Collect(Object& object, const Mat4& matrix, const Rect& rect, Surroundings around,
             std::vector<Sight>& sights) {
  around.alpha *= GroupAlpha(object);
  if (around.alpha < FAINTEST_ALPHA) return;

  const Rect bounds = Bounds(matrix, rect);
  const Rect shown = bounds.Intersection(around.clip);
  // An object inside a scroll view counts even when wholly cut off, since it can be scrolled to;
  // one without any area does not.
  const bool inSight = !shown.IsEmpty() || (around.scrolls && !bounds.IsEmpty());
  auto* text = Measure::Enabled<Text>(object);
  if (text && (text->text.empty() || text->color.a < FAINTEST_ALPHA)) text = nullptr;
  if (inSight) sights.push_back({&object, text, shown});

  // The mask narrows the clip after the object itself is recorded, so it affects only what lies
  // below.
  if (Measure::Enabled<Mask>(object)) around.clip = shown;
  around.scrolls |= inSight && Measure::Enabled<ScrollView>(object);
  for (const auto& child : object.ChildSpan()) {
    // A nested canvas is skipped because `Survey` starts from it separately, and it would be
    // listed twice. Children are visited even if their parent is out of sight, as they may reach
    // beyond its rectangle.
    if (!child->IsPresent() || Measure::Enabled<Canvas>(*child)) continue;
    Collect(*child, matrix * child->LocalMatrix(rect), child->LocalRect(rect), around, sights);
  }
}

std::string OnOneLine(const std::string& text) {
  std::istringstream words(ReplaceAll(text, "\u00A0", " "));
  std::string line;
  for (std::string word; words >> word;) line += (line.empty() ? "" : " ") + word;
  return line;
}

// Matches up to the first star, then tries the remaining pattern at every later place, the end of
// the text included, so that "S*" fits "START".
bool FitsPattern(std::string_view text, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return EqualsIgnoringCase(text, pattern);
  if (!EqualsIgnoringCase(text.substr(0, star), pattern.substr(0, star))) return false;
  for (size_t rest = star; rest <= text.size(); ++rest) {
    if (FitsPattern(text.substr(rest), pattern.substr(star + 1))) return true;
  }
  return false;
}

/// Whether objects with these names stand above `object` in this order, with any others between them.
bool LiesBelow(const Object& object, std::span<const std::string_view> names) {
  // Goes upwards, so the names are used up from the last to the first.
  for (Ref<Object> above = object.Parent(); above && !names.empty(); above = above->Parent()) {
    if (FitsPattern(above->name, names.back())) names = names.first(names.size() - 1);
  }
  return names.empty();
}

bool LabelFits(const Sight& sight, std::span<const std::string_view> path, std::string_view pattern) {
  if (!sight.text) return false;
  const std::string label = Utf8::ToUpper(LabelOf(*sight.text));
  // A label may hold slashes of its own, so any of them may be the one that ends the path.
  for (size_t names = 0; names < path.size(); ++names) {
    // The pieces of `path` are views into `pattern`, so the pointers' difference is an offset.
    // "A/B/C" is tried as a whole label, then as "B/C" below A, then as "C" below A and B.
    const std::string_view rest = pattern.substr(path[names].data() - pattern.data());
    if (FitsPattern(label, rest) && LiesBelow(*sight.object, path.first(names))) return true;
  }
  return false;
}

bool NameFits(const Sight& sight, std::span<const std::string_view> path) {
  return FitsPattern(sight.object->name, path.back()) &&
         LiesBelow(*sight.object, path.first(path.size() - 1));
}

std::vector<Sight> FindAll(const std::string& target) {
  const std::string pattern = Utf8::ToUpper(OnOneLine(target));
  const auto path = Split(pattern, '/');
  std::vector<Sight> labelled, named;
  for (const Sight& sight : Survey()) {
    // An object that fits by both label and name is listed once, among the labels.
    if (LabelFits(sight, path, pattern)) {
      labelled.push_back(sight);
    } else if (NameFits(sight, path)) {
      named.push_back(sight);
    }
  }
  labelled.insert(labelled.end(), named.begin(), named.end());
  return labelled;
}

}  // namespace

std::vector<Sight> Survey() {
  std::vector<Sight> sights;
  const auto canvases = Canvas::All();
  for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
    Object& root = canvas->Owner();
    Surroundings around{.clip = {Screen::CanvasSize() * -0.5f, Screen::CanvasSize() * 0.5f}};
    for (Ref<Object> above = root.Parent(); above; above = above->Parent()) {
      // An absent ancestor makes the alpha 0, and `Collect` then drops the whole canvas.
      around.alpha *= above->IsPresent() ? GroupAlpha(*above) : 0;
    }
    if (root.IsPresent()) Collect(root, root.WorldMatrix(), root.LocalRect(), around, sights);
  }
  return sights;
}

std::vector<Sight> FindInSight(const std::string& target) {
  const size_t hash = target.rfind('#');
  // In "Ok#2" the mark picks the second fit, but in "Rank #2" it follows a space and belongs to
  // the label.
  const bool numbered =
      hash != std::string::npos && hash > 0 && target[hash - 1] != ' ' && target[hash - 1] != '/';
  const auto number =
      numbered ? ParseNumber<size_t>(std::string_view(target).substr(hash + 1)) : std::nullopt;
  if (!number) return FindAll(target);
  const auto all = FindAll(target.substr(0, hash));
  // Numbers count from 1. Zero, or a number beyond the last fit, finds nothing.
  return *number >= 1 && *number <= all.size() ? std::vector{all[*number - 1]} : std::vector<Sight>{};
}

std::string LabelOf(const Text& text) {
  return OnOneLine(text.VisibleText());
}

}  // namespace driver
