/*
 * Maps C++ types to the tree of Values that the stream format carries, and back. Simple types
 * become a single scalar, while lists, maps and records become an Instance: a Class with a name
 * and member names, plus the members in the same order. FromValue compares that Class with the one
 * ClassOf builds for the wanted type before it touches a member. The two directions mirror each
 * other, so a change to one branch needs the same change in its counterpart.
 */
#pragma once

#include <chrono>
#include <utility>

#include "engine/core/record.h"
#include "engine/core/type_name.h"
#include "engine/io/nrbf_value.h"
#include "engine/io/value_kinds.h"

namespace engine::nrbf {

/// Maps a scalar, string, enumeration, time, byte vector, optional, shared pointer, list, map or record.
template <class T>
Value ToValue(const T& value);

/// Throws FormatError when the value was made from another type, or from a record with other fields.
template <class T>
T FromValue(const Value& value);

namespace detail {

template <class T>
concept TimePoint = IS_A<T, std::chrono::time_point>;

template <class T>
concept Duration = IS_A<T, std::chrono::duration>;

// Integers are stored in only two widths. Anything below 32 bits widens to std::int32_t, while
// std::uint32_t takes 64 bits so that 4294967295 still fits.
template <class T>
using StoredInteger =
    std::conditional_t<sizeof(T) < 4 || std::same_as<T, std::int32_t>, std::int32_t, std::int64_t>;

/// A type's name in the stream, the same whichever standard library the game is built with.
template <class T>
std::string NameOf() {
  // The name is compared when reading, so changing what this returns makes existing data
  // unreadable. Names nest: a map from strings to lists of strings is
  // "Map`2[string,List`1[string]]".
  if constexpr (std::same_as<T, std::string>) {
    return "string";
  } else if constexpr (TimePoint<T> || Duration<T>) {
    // The unit is not part of the name, and only the bare count is stored. A field must therefore
    // keep its unit for old data to keep its meaning.
    return "time";
  } else if constexpr (kinds::Nullable<T>) {
    // A nullable type shares the name of what it holds, so a list of optional strings and a list
    // of strings have the same class.
    return NameOf<kinds::Pointee<T>>();
  } else if constexpr (kinds::Map<T>) {
    return "Map`2[" + NameOf<typename T::key_type>() + "," + NameOf<typename T::mapped_type>() + "]";
  } else if constexpr (kinds::List<T>) {
    return "List`1[" + NameOf<typename T::value_type>() + "]";
  } else {
    return TypeName(typeid(T));
  }
}

// The order here must be that of ToMembers and FromMembers, which go by position.
template <class T>
std::vector<std::string> MemberNamesOf() {
  if constexpr (kinds::Map<T>) {
    return {"keys", "values"};
  } else if constexpr (kinds::List<T>) {
    return {"items"};
  } else {
    static_assert(Record<T>, "Give the type a RECORD(...) line.");
    std::vector<std::string> names;
    // VisitFields needs an object to visit, so a record must be default constructible.
    const T record{};
    T::VisitFields(record, [&](std::string_view name, const auto&) { names.emplace_back(name); });
    return names;
  }
}

template <class T>
const std::shared_ptr<const Class>& ClassOf() {
  // Built once per type and shared by all its instances. A decoded Class is a different object,
  // which is why FromValue compares contents and not pointers.
  static const auto TYPE = std::make_shared<const Class>(Class{NameOf<T>(), MemberNamesOf<T>()});
  return TYPE;
}

template <class Held>
const Held& As(const Value& value) {
  // The match is exact and nothing is converted: a stored std::int32_t does not satisfy a request
  // for std::int64_t, so widening a field from 32 to 64 bits makes old values throw.
  if (const Held* held = std::get_if<Held>(&value.data)) return *held;
  throw FormatError("A value is of another type.");
}

template <class T>
Array ToMembers(const T& value) {
  Array members;
  if constexpr (kinds::Map<T>) {
    // A map is stored as two parallel arrays: {"a":1,"b":2} becomes ["a","b"] and [1,2].
    Array keys, items;
    for (const auto& [key, item] : value) {
      keys.push_back(ToValue(key));
      items.push_back(ToValue(item));
    }
    members.push_back({std::move(keys)});
    members.push_back({std::move(items)});
  } else if constexpr (kinds::List<T>) {
    Array items;
    for (const auto& item : value) items.push_back(ToValue(item));
    members.push_back({std::move(items)});
  } else {
    T::VisitFields(value, [&](std::string_view, const auto& field) { members.push_back(ToValue(field)); });
  }
  return members;
}

// Call this only after the classes have been found equal. The positions used below are not checked
// here and rely on the member list of that class.
template <class T>
T FromMembers(const Array& members) {
  T value{};
  if constexpr (kinds::Map<T>) {
    const Array& keys = As<Array>(members[0]);
    const Array& items = As<Array>(members[1]);
    if (keys.size() != items.size()) throw FormatError("A map has keys without values.");
    for (size_t i = 0; i < keys.size(); ++i) {
      // If a key occurs twice, the later value replaces the earlier.
      value[FromValue<typename T::key_type>(keys[i])] = FromValue<typename T::mapped_type>(items[i]);
    }
  } else if constexpr (kinds::List<T>) {
    for (const Value& item : As<Array>(members[0])) {
      value.insert(value.end(), FromValue<typename T::value_type>(item));
    }
  } else {
    // Fields are filled by position, in the order in which ToMembers visited them.
    auto member = members.begin();
    T::VisitFields(value,
                   [&]<class Field>(std::string_view, Field& field) { field = FromValue<Field>(*member++); });
  }
  return value;
}

// Tested before every other kind: bool would otherwise be stored as an integer, and Bytes as an
// Instance instead of one block.
template <class T>
concept StoredAsItIs =
    std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string> || std::same_as<T, Bytes>;

}  // namespace detail

template <class T>
Value ToValue(const T& value) {
  if constexpr (detail::StoredAsItIs<T>) {
    return {value};
  } else if constexpr (std::integral<T>) {
    return {static_cast<detail::StoredInteger<T>>(value)};
  } else if constexpr (std::is_enum_v<T>) {
    return ToValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (detail::TimePoint<T>) {
    // A time point reduces to its duration since the epoch, and that to its count, which is stored
    // like any number.
    return ToValue(value.time_since_epoch());
  } else if constexpr (detail::Duration<T>) {
    return ToValue(value.count());
  } else if constexpr (kinds::Nullable<T>) {
    // Null has no levels, so an optional that holds an empty optional reads back as empty. Two
    // shared pointers to one object are stored as two copies.
    return value ? ToValue(*value) : Value();
  } else {
    return {Instance{detail::ClassOf<T>(), detail::ToMembers(value)}};
  }
}

template <class T>
T FromValue(const Value& value) {
  if constexpr (detail::StoredAsItIs<T>) {
    return detail::As<T>(value);
  } else if constexpr (std::integral<T>) {
    return static_cast<T>(detail::As<detail::StoredInteger<T>>(value));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(FromValue<std::underlying_type_t<T>>(value));
  } else if constexpr (detail::TimePoint<T>) {
    return T(FromValue<typename T::duration>(value));
  } else if constexpr (detail::Duration<T>) {
    return T(FromValue<typename T::rep>(value));
  } else if constexpr (kinds::Nullable<T>) {
    return std::holds_alternative<Null>(value.data) ? T()
                                                    : kinds::Holding<T>(FromValue<kinds::Pointee<T>>(value));
  } else {
    const Instance& instance = detail::As<Instance>(value);
    if (*instance.type != *detail::ClassOf<T>()) throw FormatError("An object is of another class.");
    return detail::FromMembers<T>(instance.members);
  }
}

}  // namespace engine::nrbf
