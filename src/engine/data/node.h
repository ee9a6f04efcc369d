#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in authored data. The message begins with the file, the line and the field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value of an authored YAML file, which remembers where it was written.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  /// Parses one YAML document. `file` names it in messages.
  static Node Parse(const std::string& text, const std::string& file);
  /// Parses the asset at `path`.
  static Node Load(const std::string& path);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// The text of a scalar; fails for anything else.
  const std::string& Text() const;
  /// The items of a list, or none for null; fails for anything else.
  const std::vector<Node>& Items() const;
  /// The values of a map in the order written, each with its `key`, or none for null; fails for anything
  /// else.
  const std::vector<Node>& Entries() const;

  /// A map's value for `name`, or null when it is absent or empty.
  const Node* Find(std::string_view name) const;
  /// A map's value for `name`; fails when there is none.
  const Node& At(std::string_view name) const;
  /// Puts `entry` into this map under its key, in the place of any earlier value.
  Node& Set(Node entry);

  /// A scalar that is reported as written in the same place as this node.
  Node WithText(std::string value) const;

  /// Throws a `DataError` that points at this node.
  [[noreturn]] void Fail(std::string_view problem) const;

  Kind kind = Kind::Null;
  /// The key that this value, or the list around it, is written under.
  std::string key;
  std::string text;
  std::vector<Node> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace engine
