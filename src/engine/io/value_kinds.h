#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "engine/core/record.h"

/// The kinds of C++ type that the serialisers tell apart, besides scalars, strings and records.
namespace engine::kinds {

template <class T>
concept Optional = IS_A<T, std::optional>;

template <class T>
concept Shared = IS_A<T, std::shared_ptr>;

template <class T>
concept Nullable = Optional<T> || Shared<T>;

template <class T>
concept Map = std::ranges::range<T> && requires { typename T::mapped_type; };

/// A vector, deque or set.
template <class T>
concept List = std::ranges::range<T> && !Map<T> && !std::same_as<T, std::string> &&
               requires(T list, typename T::value_type item) { list.insert(list.end(), std::move(item)); };

template <Nullable T>
using Pointee = std::remove_cvref_t<decltype(*std::declval<T>())>;

template <Nullable T>
T Holding(Pointee<T> value) {
  if constexpr (Shared<T>) {
    return std::make_shared<Pointee<T>>(std::move(value));
  } else {
    return value;
  }
}

}  // namespace engine::kinds
