#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/record.h"
#include "engine/core/strings.h"
#include "engine/data/node.h"

namespace engine {

class Object;

/// The object whose fields are being read, from which names of objects and handlers are looked up.
/// Empty for data outside a template.
struct Scope {
  Object* object = nullptr;
};

// Any type becomes readable through an overload of `ReadValue`, a `static T FromNode(const Node&)` or
// `RECORD`.
void ReadValue(const Node& node, bool& value, Scope);
void ReadValue(const Node& node, std::string& value, Scope);
void ReadValue(const Node& node, Node& value, Scope);
/// A single number fills every part.
void ReadValue(const Node& node, Vec2& value, Scope);
/// A single number fills every part, and two leave z as it is.
void ReadValue(const Node& node, Vec3& value, Scope);
void ReadValue(const Node& node, Vec4& value, Scope);
/// Euler degrees, or a single angle about z.
void ReadValue(const Node& node, Quat& value, Scope);
void ReadValue(const Node& node, Color& value, Scope);
void ReadValue(const Node& node, Insets& value, Scope);

template <class T>
void Read(const Node& node, T& value, Scope scope = {});

template <class T>
T ReadAs(const Node& node, Scope scope = {}) {
  T value{};
  Read(node, value, scope);
  return value;
}

/// The map's value for `name`, or `fallback` when it has none.
template <class T>
T ReadOr(const Node& map, std::string_view name, T fallback, Scope scope = {}) {
  if (const Node* node = map.Find(name)) Read(*node, fallback, scope);
  return fallback;
}

/// Reads a file such as a registry, with the theme's values available as "$name".
Node LoadThemed(const std::string& path);

namespace detail {

/// The index of the enumerator that `node` names, whatever its case and with or without hyphens.
size_t FindEnumerator(const Node& node, std::span<const std::string_view> names);

template <class Enum>
Enum ReadEnum(const Node& node) {
  if (const auto number = ParseNumber<int>(node.Text())) return static_cast<Enum>(*number);
  return static_cast<Enum>(static_cast<int>(FindEnumerator(node, ENUMERATOR_NAMES<Enum>)) +
                           FIRST_NAMED_VALUE);
}

template <class T>
void ReadRecord(const Node& node, T& record, Scope scope) {
  for (const Node& entry : node.Entries()) {
    bool known = false;
    T::VisitFields(record, [&](std::string_view name, auto& field) {
      if (name != entry.key) return;
      known = true;
      if (!entry.IsNull()) Read(entry, field, scope);
    });
    if (!known) entry.Fail("no such field");
  }
}

}  // namespace detail

/// Reads an authored value. Throws a `DataError` that names the file, the line and the field.
template <class T>
void Read(const Node& node, T& value, Scope scope) {
  if constexpr (requires { ReadValue(node, value, scope); }) {
    ReadValue(node, value, scope);
  } else if constexpr (requires { value = T::FromNode(node); }) {
    value = T::FromNode(node);
  } else if constexpr (std::is_arithmetic_v<T>) {
    const auto number = ParseNumber<T>(node.Text());
    if (!number) node.Fail("\"" + node.text + "\" is not a fitting number");
    value = *number;
  } else if constexpr (std::is_enum_v<T>) {
    value = detail::ReadEnum<T>(node);
  } else if constexpr (IS_A<T, std::optional>) {
    value = ReadAs<typename T::value_type>(node, scope);
  } else if constexpr (IS_A<T, std::vector>) {
    value.clear();
    for (const Node& item : node.Items()) value.push_back(ReadAs<typename T::value_type>(item, scope));
  } else if constexpr (requires { typename T::mapped_type; }) {
    value.clear();
    for (const Node& entry : node.Entries()) {
      Read(entry, value[ReadAs<typename T::key_type>(entry.WithText(entry.key))], scope);
    }
  } else if constexpr (requires { value.fill(value[0]); }) {
    if (node.Items().size() != value.size()) node.Fail("expected " + std::to_string(value.size()) + " items");
    for (size_t i = 0; i < value.size(); ++i) Read(node.children[i], value[i], scope);
  } else {
    static_assert(Record<T>, "Give this type a RECORD, a FromNode or a ReadValue");
    detail::ReadRecord(node, value, scope);
  }
}

}  // namespace engine
