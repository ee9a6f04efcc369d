#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The binary stream format [MS-NRBF], for trees of values. "engine/io/nrbf.h" maps C++ types onto them.
namespace engine::nrbf {

/// A stream that is malformed, or holds a value of another type than the one asked for.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Value;

struct Class {
  std::string name;
  std::vector<std::string> memberNames;

  bool operator==(const Class&) const = default;
};

struct Instance {
  std::shared_ptr<const Class> type;
  /// One for each of the class's member names.
  std::vector<Value> members;
};

using Null = std::monostate;
using Bytes = std::vector<std::uint8_t>;
using Array = std::vector<Value>;

struct Value {
  std::variant<Null, bool, std::int32_t, std::int64_t, float, double, std::string, Bytes, Array, Instance>
      data;
};

/// A whole stream with `root`, which must not be null, as its root object.
std::string Encode(const Value& root);

/// The root object of a stream; bytes after its end record are ignored. Whatever the bytes are, this
/// either throws FormatError or needs memory in proportion to their number.
Value Decode(std::string_view bytes);

}  // namespace engine::nrbf
