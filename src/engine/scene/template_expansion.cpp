/*
 * Rewrites an authored object into a plain tree without includes, styles, repeats or variables.
 * `ExpandObject` calls itself for includes, styles and children, and merges the results in a fixed
 * order: the included template, then the styles, then the object's own entries, with later ones
 * winning. Styles and children see the variables of the object around them, while an included file
 * starts with its own parameters only.
 */
#include "engine/scene/template_expansion.h"

#include <map>

#include "engine/data/assets.h"
#include "engine/data/read.h"
#include "engine/data/variables.h"
#include "engine/scene/component_type.h"
#include "engine/scene/placement.h"

namespace engine {
namespace {

// The depth also grows with each nested child and style, so this bounds the nesting of objects as
// well.
constexpr int DEEPEST_INCLUDE = 64;

bool IsDirective(std::string_view key) {
  return key == "use" || key == "with" || key == "params" || key == "style" || key == "repeat" ||
         key == "each";
}

Node EmptyMapAt(const Node& place) {
  return {.kind = Node::Kind::Map, .key = place.key, .file = place.file, .line = place.line};
}

// Maps merge entry by entry; anything else replaces the earlier entry whole. {a: 1, b: 2} followed
// by {b: 3} gives {a: 1, b: 3}, while a following `false` leaves just `false`.
void MergeEntry(Node& map, Node entry) {
  const auto earlier = std::ranges::find(map.children, entry.key, &Node::key);
  if (earlier == map.children.end() || !earlier->IsMap() || !entry.IsMap()) {
    map.Set(std::move(entry));
    return;
  }
  // Errors found later then point to the latest place that wrote the entry.
  earlier->file = entry.file;
  earlier->line = entry.line;
  for (Node& inner : entry.children) MergeEntry(*earlier, std::move(inner));
}

// The same few controls are included hundreds of times.
const Node& IncludedFile(const Node& use) {
  // A std::map keeps its entries in place, so the returned reference survives nested includes that
  // add more files.
  static std::map<std::string, std::pair<std::weak_ptr<const AssetSource>, Node>> files;
  const std::string path = TemplatePath(use.Text());
  const auto source = Assets::SourceOf(path);
  if (!source) use.Fail("there is no template \"" + use.text + "\"");
  auto& [cachedSource, contents] = files[path];
  if (cachedSource.lock() != source) {
    contents = Node::Load(path);
    cachedSource = source;
  }
  return contents;
}

Variables BindParameters(const Node& file, const Node& arguments) {
  const Node parameters = ReadOr(file, "params", Node{});
  Variables variables;
  // Defaults are bound in order, so one may use the parameters before it.
  for (const Node& parameter : parameters.Entries()) variables.Set(variables.Substitute(parameter));
  for (const Node& argument : arguments.Entries()) {
    if (std::ranges::count(parameters.children, argument.key, &Node::key) == 0) {
      argument.Fail("the template has no such parameter");
    }
    // An argument left empty keeps the default.
    if (!argument.IsNull()) variables.Set(argument);
  }
  return variables;
}

// `Image: icons/coin` is short for the component's first field.
Node ExpandComponent(Node entry) {
  // `false` passes through untouched, because it still has to replace an inherited component.
  if (entry.IsMap() || IsRemoved(entry)) return entry;
  Node fields = EmptyMapAt(entry);
  if (!entry.IsNull()) {
    entry.key = ComponentType::Named(entry).FirstFieldName(entry);
    fields.Set(std::move(entry));
  }
  return fields;
}

// The variables for each copy of a child: one copy, unless it has `repeat` or `each`.
std::vector<Variables> CopiesOf(const Node& child, const Variables& variables) {
  const Node* repeat = child.IsMap() ? child.Find("repeat") : nullptr;
  const Node* each = child.IsMap() ? child.Find("each") : nullptr;
  if (!repeat && !each) return {variables};

  const auto items = each ? variables.Substitute(*each).Items()
                          : std::vector<Node>(ReadAs<uint16_t>(variables.Substitute(*repeat)));
  // Each copy starts from the outer variables. `repeat: 3` gives `i` 0, 1, 2 and `n` 1, 2, 3; zero
  // or an empty list gives no copies. The entries of an `each` item are set last and can hide `i`
  // and `n`.
  std::vector<Variables> copies(items.size(), variables);
  for (size_t i = 0; i < items.size(); ++i) {
    copies[i].Set({.kind = Node::Kind::Scalar, .key = "i", .text = std::to_string(i)});
    copies[i].Set({.kind = Node::Kind::Scalar, .key = "n", .text = std::to_string(i + 1)});
    for (const Node& variable : items[i].Entries()) copies[i].Set(variable);
  }
  return copies;
}

// "/A/B: x" is short for "/A: {/B: x}".
Node NestUnder(std::string path, Node child) {
  // "/A/B/C" becomes "/C" inside "/B" inside "/A"; the loop stops when the only slash left is the
  // leading one.
  for (size_t slash; (slash = path.rfind('/')) > 0; path.resize(slash)) {
    child.key = path.substr(slash);
    Node holder = EmptyMapAt(child);
    holder.Set(std::move(child));
    child = std::move(holder);
  }
  child.key = std::move(path);
  return child;
}

Node ExpandObject(const Node& object, const Variables& variables, int depth);

void Inherit(Node& result, const Node& base, const Variables& variables, int depth) {
  for (Node& entry : ExpandObject(base, variables, depth + 1).children) {
    // The name stays with the including object and is not taken from what it includes.
    if (entry.key != "name") MergeEntry(result, std::move(entry));
  }
}

void InheritStyles(Node& result, const Node& names, const Variables& variables, int depth) {
  const Node* styles = Theme().Find("styles");
  for (const Node& name : names.IsScalar() ? std::vector{names} : names.Items()) {
    const Node* style = styles ? styles->Find(name.Text()) : nullptr;
    if (!style) name.Fail("the theme has no style \"" + name.text + "\"");
    Inherit(result, *style, variables, depth);
  }
}

void AddChild(Node& result, const Node& entry, const Variables& variables, int depth) {
  for (const Variables& copy : CopiesOf(entry, variables)) {
    const Node written = entry.IsScalar() ? copy.Substitute(entry) : Node{};
    Node child =
        IsRemoved(written) ? written : ExpandObject(entry.IsScalar() ? written : entry, copy, depth + 1);
    // The key is interpolated for each copy; copies that end up with equal keys merge into one
    // child.
    MergeEntry(result, NestUnder(copy.Interpolate(entry.key, entry), std::move(child)));
  }
}

Node ExpandObject(const Node& object, const Variables& variables, int depth) {
  if (depth > DEEPEST_INCLUDE) object.Fail("the template includes itself");
  const auto directive = [&](std::string_view key) {
    return variables.Substitute(ReadOr(object, key, Node{}));
  };

  Node result = EmptyMapAt(object);
  if (const Node use = directive("use"); !use.IsNull()) {
    const Node& file = IncludedFile(use);
    Inherit(result, file, BindParameters(file, directive("with")), depth);
  }
  InheritStyles(result, directive("style"), variables, depth);

  for (const Node& entry : object.Entries()) {
    if (IsChildKey(entry.key)) {
      AddChild(result, entry, variables, depth);
    } else if (IsComponentKey(entry.key)) {
      // A component given by a parameter that was left empty is not wanted at all.
      Node fields = variables.Substitute(entry);
      // `entry.IsNull()` keeps a component that is written without any fields.
      if (!fields.IsNull() || entry.IsNull()) MergeEntry(result, ExpandComponent(std::move(fields)));
    } else if (entry.key == "name" || entry.key == "active") {
      result.Set(variables.Substitute(entry));
    } else if (!IsDirective(entry.key)) {
      // Shorthands are split before merging, so an own `width` replaces just that half of an
      // inherited `size`.
      for (Node& property : SpellOutPlacement(variables.Substitute(entry))) result.Set(std::move(property));
    }
  }
  return result;
}

}  // namespace

std::string TemplatePath(const std::string& name) {
  return "templates/" + name + ".yaml";
}

bool IsChildKey(std::string_view key) {
  return key.starts_with('/');
}

bool IsComponentKey(std::string_view key) {
  return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

bool IsRemoved(const Node& entry) {
  return entry.IsScalar() && entry.text == "false";
}

Node ExpandTemplate(const Node& object) {
  // A template loaded by itself runs on the defaults of its parameters.
  return ExpandObject(object, BindParameters(object, {}), 0);
}

}  // namespace engine
