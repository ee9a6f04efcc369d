#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The library's document type. Its definition is slow to compile, so most code uses `JsonValue`.
using Json = nlohmann::ordered_json;

/// Text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonMember;

/// An immutable JSON value that is cheap to copy. "engine/io/json.h" converts it from and to records.
class JsonValue {
 public:
  /// Null.
  JsonValue() = default;
  JsonValue(std::nullopt_t) {}
  JsonValue(bool value);
  JsonValue(std::int64_t value);
  JsonValue(float value);
  JsonValue(double value);
  JsonValue(std::string_view value);
  JsonValue(const std::string& value) : JsonValue(std::string_view(value)) {}
  JsonValue(const char* value) : JsonValue(std::string_view(value)) {}

  /// Other integers, and enumerations by their number.
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  JsonValue(T value) : JsonValue(static_cast<std::int64_t>(value)) {}

  template <class T>
  JsonValue(const std::optional<T>& value) : JsonValue(value ? JsonValue(*value) : JsonValue()) {}

  static JsonValue Object(const std::vector<JsonMember>& members);
  static JsonValue Array(const std::vector<JsonValue>& elements);
  static JsonValue Parse(std::string_view text);

  /// Compact JSON text with members in their order.
  std::string Dump() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// The member of exactly that name; nothing when there is none or this is no object.
  std::optional<JsonValue> Find(std::string_view name) const;
  /// Prefers the exact name and otherwise ignores case; null when there is none.
  JsonValue FindIgnoringCase(std::string_view name) const;

  // The rest throw JsonError when the value is of another kind or has no such part.

  JsonValue operator[](std::string_view name) const;
  JsonValue First() const;
  std::vector<JsonValue> Elements() const;
  std::vector<JsonMember> Members() const;

  // Servers are loose with scalars, so 1, "1" and true convert to each other.

  bool ToBool() const;
  std::int64_t ToInteger() const;
  double ToNumber() const;
  /// Null gives the empty text.
  std::string ToText() const;

 private:
  static JsonValue Own(Json json);
  JsonValue Part(const Json& part) const;
  const Json& Get() const;
  [[noreturn]] void FailAs(std::string_view expected) const;

  /// Points into a document and keeps the whole of it alive.
  std::shared_ptr<const Json> json;
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

}  // namespace engine
