/*
 * Converts between C++ types and JsonValue, choosing the conversion at compile time from the kind
 * of type. FromJson and ToJson call themselves for elements, map entries and record fields, so a
 * nested type needs no code of its own. Records take part through their static VisitFields, which
 * hands over each field with its name. Errors surface as JsonError, with the path of field names
 * in front.
 */
#pragma once

#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/record.h"
#include "engine/io/json_value.h"
#include "engine/io/value_kinds.h"

namespace engine {

/// Converts to a scalar, string, enumeration (by number or name), optional, shared pointer, list, map or
/// record, or throws JsonError. A record's field keeps its default when its member is missing or null.
template <class T>
T FromJson(const JsonValue& json);

/// Records become objects with their fields in order, enumerations numbers, empty optionals null.
template <class T>
JsonValue ToJson(const T& value);

namespace detail {

template <class T>
T IntegerFromJson(const JsonValue& json) {
  // ToInteger has already rounded and bounded the number; this check is for the narrower type, so
  // 300 or -1 is refused for an 8-bit unsigned field.
  const std::int64_t number = json.ToInteger();
  if (!std::in_range<T>(number)) throw JsonError("The number is out of range.");
  return static_cast<T>(number);
}

template <class T>
T EnumFromJson(const JsonValue& json) {
  // A text is tried as a name first. If no enumerator matches, it is read as a number, so "2"
  // works and an unknown word throws.
  if (const std::optional<T> named = json.IsString() ? ParseEnum<T>(json.ToText()) : std::nullopt)
    return *named;
  return static_cast<T>(IntegerFromJson<std::underlying_type_t<T>>(json));
}

template <class T>
T RecordFromJson(const JsonValue& json) {
  if (!json.IsObject()) throw JsonError("Expected an object.");
  T record{};
  T::VisitFields(record, [&]<class Field>(std::string_view name, Field& field) {
    try {
      // An explicit null is treated like a missing member, so it does not clear an optional whose
      // default holds a value.
      if (const JsonValue member = json.FindIgnoringCase(name); !member.IsNull())
        field = FromJson<Field>(member);
    } catch (const JsonError& error) {
      // Each level adds its field's name on the way out, giving for example "player: age: Expected
      // a number but found array."
      throw JsonError(std::string(name) + ": " + error.what());
    }
  });
  return record;
}

}  // namespace detail

template <class T>
T FromJson(const JsonValue& json) {
  if constexpr (std::same_as<T, JsonValue>) {
    return json;
  } else if constexpr (std::same_as<T, bool>) {
    // This must come before the integral case, because bool is an integral type too.
    return json.ToBool();
  } else if constexpr (std::integral<T>) {
    return detail::IntegerFromJson<T>(json);
  } else if constexpr (std::floating_point<T>) {
    return static_cast<T>(json.ToNumber());
  } else if constexpr (std::is_enum_v<T>) {
    return detail::EnumFromJson<T>(json);
  } else if constexpr (std::same_as<T, std::string>) {
    return json.ToText();
  } else if constexpr (kinds::Nullable<T>) {
    return json.IsNull() ? T() : kinds::Holding<T>(FromJson<kinds::Pointee<T>>(json));
  } else if constexpr (kinds::Map<T>) {
    T map;
    for (const auto& [key, value] : json.Members()) {
      // The key arrives as text and is converted like any scalar, so "12" can become the integer
      // 12. If two keys convert to the same value, the later one wins.
      map[FromJson<typename T::key_type>(key)] = FromJson<typename T::mapped_type>(value);
    }
    return map;
  } else if constexpr (kinds::List<T>) {
    T list;
    for (const JsonValue& item : json.Elements())
      list.insert(list.end(), FromJson<typename T::value_type>(item));
    return list;
  } else {
    static_assert(Record<T>, "Give the type a RECORD(...) line.");
    return detail::RecordFromJson<T>(json);
  }
}

template <class T>
JsonValue ToJson(const T& value) {
  if constexpr (kinds::Nullable<T>) {
    return value ? ToJson(*value) : JsonValue();
  } else if constexpr (kinds::Map<T>) {
    std::vector<JsonMember> members;
    // JSON member names are text, so the key goes through its scalar form: 12 becomes "12", and an
    // enumeration key becomes its number as text.
    for (const auto& [key, item] : value) members.push_back({ToJson(key).ToText(), ToJson(item)});
    return JsonValue::Object(members);
  } else if constexpr (kinds::List<T>) {
    std::vector<JsonValue> elements;
    for (const auto& item : value) elements.push_back(ToJson(item));
    return JsonValue::Array(elements);
  } else if constexpr (Record<T>) {
    std::vector<JsonMember> members;
    T::VisitFields(value, [&](std::string_view name, const auto& field) {
      members.push_back({std::string(name), ToJson(field)});
    });
    return JsonValue::Object(members);
  } else {
    // The rest relies on JsonValue's implicit constructors, which take scalars, strings and
    // enumerations; a JsonValue is simply copied.
    return value;
  }
}

}  // namespace engine
