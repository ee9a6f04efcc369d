/*
 * Turns YAML text into a tree of `Node` values that remember their file, line and key, so that a
 * later complaint can point at the source. `Load` fetches an asset and hands it to `Parse`, which
 * converts the library's tree recursively. The accessors check the kind and report a mismatch
 * through `Fail`, which throws.
 */
#include "engine/data/node.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/data/assets.h"

namespace engine {
namespace {

// Aliases can make a document contain itself.
constexpr int DEEPEST_NESTING = 100;

// `node` comes in with only its place filled in; this adds the kind and contents. A source that is
// neither scalar, list nor map leaves it null.
Node Convert(const YAML::Node& source, Node node, int depth) {
  if (depth > DEEPEST_NESTING) node.Fail("nested too deeply");
  if (source.IsScalar()) {
    node.kind = Node::Kind::Scalar;
    node.text = source.Scalar();
  } else if (source.IsSequence()) {
    node.kind = Node::Kind::List;
    for (const YAML::Node& item : source) {
      // The library counts lines from 0. An item takes the list's key, so its errors name the
      // field.
      const Node place{.key = node.key, .file = node.file, .line = item.Mark().line + 1};
      node.children.push_back(Convert(item, place, depth + 1));
    }
  } else if (source.IsMap()) {
    node.kind = Node::Kind::Map;
    for (const auto& entry : source) {
      const Node place{.key = entry.first.Scalar(), .file = node.file, .line = entry.first.Mark().line + 1};
      // Checked against the entries so far, so the error points at the second writing.
      if (std::ranges::count(node.children, place.key, &Node::key) > 0) place.Fail("written twice");
      node.children.push_back(Convert(entry.second, place, depth + 1));
    }
  }
  return node;
}

}  // namespace

Node Node::Parse(const std::string& text, const std::string& file) {
  Node root{.file = std::make_shared<const std::string>(file), .line = 1};
  try {
    // A `DataError` from `Convert` is not a `YAML::Exception` and passes through with its own
    // place.
    return Convert(YAML::Load(text), root, 0);
  } catch (const YAML::Exception& error) {
    root.line = error.mark.line + 1;
    root.Fail(error.msg);
  }
}

Node Node::Load(const std::string& path) {
  return Parse(Assets::Read(path), path);
}

const std::string& Node::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text;
}

const std::vector<Node>& Node::Items() const {
  // A key with nothing after it parses as null and counts as an empty list.
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected names with values");
  return children;
}

const Node* Node::Find(std::string_view name) const {
  const auto entry = std::ranges::find(Entries(), name, &Node::key);
  // A null entry counts as absent, so `At` reports it as missing too.
  return entry == children.end() || entry->IsNull() ? nullptr : &*entry;
}

const Node& Node::At(std::string_view name) const {
  const Node* entry = Find(name);
  if (!entry) Fail(fmt::format("\"{}\" is missing", name));
  return *entry;
}

Node& Node::Set(Node entry) {
  kind = Kind::Map;
  const auto earlier = std::ranges::find(children, entry.key, &Node::key);
  // A replaced value keeps its position. The returned reference may dangle once another entry is
  // added, as the vector can reallocate.
  return earlier == children.end() ? children.emplace_back(std::move(entry)) : *earlier = std::move(entry);
}

Node Node::WithText(std::string value) const {
  return {.kind = Kind::Scalar, .key = key, .text = std::move(value), .file = file, .line = line};
}

void Node::Fail(std::string_view problem) const {
  // Reads like "ui.yaml:12: size: expected a list"; without a key, that part and its colon drop
  // out.
  throw DataError(
      fmt::format("{}:{}: {}{}{}", file ? *file : "?", line, key, key.empty() ? "" : ": ", problem));
}

}  // namespace engine
