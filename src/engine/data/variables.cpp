/*
 * Replaces variables in a tree of authored data. `Substitute` walks the tree and either swaps a
 * whole node for the variable's value or has `Interpolate` splice values into its text. Both
 * resolve names through `Lookup`, where the instance's own values hide those of the theme.
 */
#include "engine/data/variables.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/assets.h"

namespace engine {
namespace {

bool IsWholeVariable(const std::string& text) {
  // A letter must follow the dollar sign, so "$5" stays plain text and "${name}" is left to
  // `Interpolate`.
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

}  // namespace

const Node& Theme() {
  static const std::string PATH = "theme.yaml";
  static Node theme;
  // The load is tried again on later calls for as long as the theme is null.
  if (theme.IsNull() && Assets::Exists(PATH)) theme = Node::Load(PATH);
  return theme;
}

Node Variables::Substitute(const Node& node) const {
  if (node.IsScalar() && IsWholeVariable(node.text)) {
    Node value = Lookup(std::string_view(node.text).substr(1), node);
    // The value found carries the variable's name as its key, so the key of the replaced entry is
    // put back.
    value.key = node.key;
    return value;
  }
  Node result = node.WithText(Interpolate(node.text, node));
  result.kind = node.kind;
  for (const Node& child : node.children) {
    result.children.push_back(Substitute(child));
    result.children.back().key = Interpolate(child.key, child);
  }
  return result;
}

std::string Variables::Interpolate(std::string_view text, const Node& place) const {
  std::string result;
  for (size_t start; (start = text.find("${")) != std::string_view::npos;) {
    const size_t end = text.find('}', start);
    if (end == std::string_view::npos) place.Fail("\"${\" is never closed");
    result.append(text.substr(0, start))
        .append(Lookup(text.substr(start + 2, end - start - 2), place).Text());
    // Scanning goes on behind the brace, so a "${" inside an inserted value is not expanded.
    text.remove_prefix(end + 1);
  }
  return result.append(text);
}

const Node& Variables::Lookup(std::string_view name, const Node& place) const {
  // Not `Find`: a parameter that was left empty is still a parameter.
  const auto own = std::ranges::find(values.children, name, &Node::key);
  if (own != values.children.end()) return *own;
  const Node* themeValues = Theme().Find("values");
  const Node* themed = themeValues ? themeValues->Find(name) : nullptr;
  if (!themed) place.Fail(fmt::format("\"{}\" is neither a parameter nor a theme value", name));
  return *themed;
}

}  // namespace engine
