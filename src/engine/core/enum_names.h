#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

inline constexpr int FIRST_NAMED_VALUE = -1;
inline constexpr int NAMED_VALUE_COUNT = 65;

// The compiler spells the signature "... [with] value = game::Mode::Event]", or "(game::Mode)7" for a gap.
template <auto value>
constexpr std::string_view EnumeratorName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("value = ") + 8);
  name = name.substr(0, name.find_first_of(";]"));
  name.remove_prefix(name.find_last_of(":)") + 1);
  return name.front() == '-' || (name.front() >= '0' && name.front() <= '9') ? "" : name;
}

template <class Enum>
inline constexpr auto ENUMERATOR_NAMES = []<int... index>(std::integer_sequence<int, index...>) {
  return std::array{EnumeratorName<static_cast<Enum>(index + FIRST_NAMED_VALUE)>()...};
}(std::make_integer_sequence<int, NAMED_VALUE_COUNT>{});

}  // namespace detail

/// The name of an `enum class` value from -1 to 63; the number for any other.
template <class Enum>
std::string EnumName(Enum value) {
  const long index = static_cast<long>(value) - detail::FIRST_NAMED_VALUE;
  if (index >= 0 && index < detail::NAMED_VALUE_COUNT && !detail::ENUMERATOR_NAMES<Enum>[index].empty()) {
    return std::string(detail::ENUMERATOR_NAMES<Enum>[index]);
  }
  return std::to_string(static_cast<long>(value));
}

/// The value with exactly that name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (int index = 0; index < detail::NAMED_VALUE_COUNT && !name.empty(); ++index) {
    if (detail::ENUMERATOR_NAMES<Enum>[index] == name) {
      return static_cast<Enum>(index + detail::FIRST_NAMED_VALUE);
    }
  }
  return std::nullopt;
}

}  // namespace engine
