/*
 * Prints the interface in sight as an indented outline. `DescribeTree` asks `Describe` for notes
 * on each surveyed object and drops those that have none. `Tree` files the others under their
 * ancestors up to the canvas, and `Print` folds chains of only children into one line.
 */
#include <map>

#include "driver/sight.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/measure.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace driver {
namespace {

using namespace engine;

/// A long list says nothing new after this many entries that are scrolled away.
constexpr int MOST_SCROLLED_AWAY = 12;

// A slider shows its fraction alone. Any control that is neither slider, toggle nor text field is
// called a button.
std::string DescribeControl(const Control& control, const Rect& shown) {
  if (const auto* slider = dynamic_cast<const Slider*>(&control))
    return fmt::format(" [bar {:.2f}]", slider->Fraction());
  const auto* toggle = dynamic_cast<const Toggle*>(&control);
  const char* kind = toggle                                     ? (toggle->isOn ? "on" : "off")
                     : dynamic_cast<const TextField*>(&control) ? "field"
                                                                : "button";
  // Asks what a press in the middle of the visible part would hit; the control is covered if that
  // is nothing, or something outside it. A control that is scrolled away has no such place, so its
  // owner stands in.
  const Ref<Object> target = shown.IsEmpty() ? control.Owner() : Pointer::PressTargetAt(shown.Center());
  const bool covered = !target || !target->IsInside(control.Owner());
  return fmt::format(" [{}{}{}]", kind, control.IsInteractable() ? "" : ", disabled",
                     covered ? ", covered" : "");
}

std::string Describe(const Sight& sight) {
  std::string notes;
  if (const auto* control = Measure::Enabled<Control>(*sight.object))
    notes += DescribeControl(*control, sight.shown);
  if (Measure::Enabled<ScrollView>(*sight.object)) notes += " [scroll]";
  if (sight.text)
    notes += fmt::format(" \"{}\"{}", LabelOf(*sight.text), sight.text->Overflows() ? " OVERFLOWS" : "");
  // Notes that are empty must stay so, because `DescribeTree` takes that to mean the object is not
  // worth a line.
  if (!notes.empty() && sight.shown.IsEmpty()) notes += " (scrolled away)";
  return notes;
}

/// An object that is worth a line, or stands above one that is.
struct Branch {
  // Empty for an object that is here only because of what lies below it.
  std::string notes;
  std::vector<const Object*> children;
};

class Tree {
 public:
  void Add(const Object& object, std::string notes) { Reach(object).notes = std::move(notes); }

  std::string Print() const {
    std::string lines;
    for (const Object* root : roots) Print(*root, 0, lines);
    return lines.empty() ? "(nothing is in sight)\n" : lines;
  }

 private:
  // Finds the object's branch or adds it, along with any ancestors not yet there. Each object is
  // linked to its parent only when new, so children keep the order of the survey. The references
  // stay valid during the recursion because a `std::map` does not move its entries.
  Branch& Reach(const Object& object) {
    const auto [entry, isNew] = branches.try_emplace(&object);
    if (isNew)
      (Measure::Enabled<Canvas>(object) ? roots : Reach(*object.Parent()).children).push_back(&object);
    return entry->second;
  }

  void Print(const Object& object, size_t depth, std::string& lines) const {
    lines += std::string(depth * 2, ' ') + object.name;
    const Branch* branch = &branches.at(&object);
    // An only child shares its parent's line.
    while (branch->children.size() == 1) {
      const Object* child = branch->children.front();
      // Gives "Dialog/Ok" when the parent has no notes, and "Ok [button] Label" when it has.
      lines += (branch->notes.empty() ? "/" : branch->notes + " ") + child->name;
      branch = &branches.at(child);
    }
    lines += branch->notes + '\n';
    for (const Object* child : branch->children) Print(*child, depth + 1, lines);
  }

  std::map<const Object*, Branch> branches;
  std::vector<const Object*> roots;
};

}  // namespace

std::string DescribeTree() {
  Tree tree;
  int scrolledAway = 0;
  for (const Sight& sight : Survey()) {
    std::string notes = Describe(sight);
    if (notes.empty()) continue;
    // Counts scrolled-away entries in a row, and one with a visible part starts it again. Of 20 in
    // a row the first 11 print as they are, the twelfth ends in "...", and the last 8 are left
    // out.
    scrolledAway = sight.shown.IsEmpty() ? scrolledAway + 1 : 0;
    if (scrolledAway == MOST_SCROLLED_AWAY) notes += " ...";
    if (scrolledAway <= MOST_SCROLLED_AWAY) tree.Add(*sight.object, std::move(notes));
  }
  return tree.Print();
}

}  // namespace driver
