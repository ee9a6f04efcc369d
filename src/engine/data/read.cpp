/*
 * Turns parsed nodes into typed values for the types whose written form has rules of its own, such
 * as vectors, colours and insets. These overloads call back into the `ReadAs` template for the
 * plain numbers inside them, and that template finds its way here again through `Read`. Input that
 * does not fit goes to `Node::Fail` on the node being read, so the error points at the right
 * place.
 */
#include "engine/data/read.h"

#include <fmt/format.h>

#include "engine/data/variables.h"

namespace engine {
namespace {

std::vector<float> ReadNumbers(const Node& node, size_t fewest, size_t most) {
  // A lone scalar becomes a vector of one, so callers check and use both forms alike.
  const auto numbers = node.IsList() ? ReadAs<std::vector<float>>(node) : std::vector{ReadAs<float>(node)};
  if (numbers.size() < fewest || numbers.size() > most) {
    node.Fail(fmt::format("expected {} to {} numbers", fewest, most));
  }
  return numbers;
}

template <glm::length_t N>
void ReadVector(const Node& node, glm::vec<N, float>& value) {
  const auto numbers = ReadNumbers(node, 1, N);
  // One number fills all parts, and the loop then only rewrites the first. Reading [4, 5] into (1,
  // 2, 3) gives (4, 5, 3).
  if (numbers.size() == 1) value = glm::vec<N, float>(numbers[0]);
  for (size_t i = 0; i < numbers.size(); ++i) value[static_cast<int>(i)] = numbers[i];
}

}  // namespace

void ReadValue(const Node& node, bool& value, Scope) {
  if (node.Text() != "true" && node.text != "false") node.Fail("expected true or false");
  value = node.text == "true";
}

void ReadValue(const Node& node, std::string& value, Scope) {
  value = node.Text();
}

void ReadValue(const Node& node, Node& value, Scope) {
  value = node;
}

void ReadValue(const Node& node, Vec2& value, Scope) {
  ReadVector(node, value);
}

void ReadValue(const Node& node, Vec3& value, Scope) {
  ReadVector(node, value);
}

void ReadValue(const Node& node, Vec4& value, Scope) {
  ReadVector(node, value);
}

void ReadValue(const Node& node, Quat& value, Scope) {
  value = FromEuler(node.IsList() ? ReadAs<Vec3>(node) : Vec3(0, 0, ReadAs<float>(node)));
}

void ReadValue(const Node& node, Color& value, Scope) {
  if (node.IsList()) {
    const auto parts = ReadNumbers(node, 3, 4);
    value = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
    return;
  }
  // Six digits get an opaque alpha: "#1c6fe0" becomes "#1c6fe0ff".
  const std::string hex = node.Text().size() == 7 ? node.text + "ff" : node.text;
  uint32_t bits = 0;
  // `from_chars` stops at the first character that is no hex digit, so only a full parse ends at
  // `&hex[9]`. Eight digits cannot overflow 32 bits.
  if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], &hex[9], bits, 16).ptr != &hex[9]) {
    node.Fail(fmt::format("\"{}\" is not a colour such as \"#1c6fe0\"", node.text));
  }
  const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(const Node& node, Insets& value, Scope) {
  const auto sides = ReadNumbers(node, 1, 4);
  if (sides.size() == 3) node.Fail("expected 1, 2 or 4 numbers");
  // The remainder repeats short lists: [a, b] gives a, b, a, b. Three numbers would wrap the
  // fourth side round to the first, so they are refused.
  value = {sides[0], sides[1 % sides.size()], sides[2 % sides.size()], sides[3 % sides.size()]};
}

Node LoadThemed(const std::string& path) {
  return Variables().Substitute(Node::Load(path));
}

size_t detail::FindEnumerator(const Node& node, std::span<const std::string_view> names) {
  const std::string wanted = ReplaceAll(node.Text(), "-", "");
  std::string known;
  for (size_t i = 0; i < names.size(); ++i) {
    // Gaps in the name table are skipped but still counted, because `ReadEnum` computes the value
    // from the index.
    if (names[i].empty()) continue;
    if (EqualsIgnoringCase(names[i], wanted)) return i;
    known += fmt::format("{}{}", known.empty() ? "" : ", ", names[i]);
  }
  node.Fail(fmt::format("\"{}\" is none of {}", node.text, known));
}

}  // namespace engine
