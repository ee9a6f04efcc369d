#pragma once

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/type_name.h"
#include "game/menu/shell/screen_name.h"

namespace game {

/// Named values for the screen that is being shown, as in `{{"chest", chest}, {"track", true}}`.
/// Copies share the values, so one that a screen removes is gone from the history too.
class ScreenParams {
 public:
  struct Entry {
    template <class T>
    Entry(std::string key, T value) : key(std::move(key)), text(Describe(value)), value(std::move(value)) {}

    std::string key;
    std::string text;
    std::any value;
  };

  ScreenParams() = default;
  ScreenParams(std::initializer_list<Entry> initial)
      : entries(std::make_shared<std::vector<Entry>>(initial)) {}

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  /// Nothing when the key is absent. Throws when its value is not exactly a `T`.
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const Entry* entry = Find(key);
    if (!entry) return std::nullopt;
    if (const T* value = std::any_cast<T>(&entry->value)) return *value;
    throw std::logic_error(fmt::format("The screen parameter {} is of another type", key));
  }

  void Set(Entry entry);
  void Remove(std::string_view key) const;
  bool IsEmpty() const { return entries->empty(); }
  /// "key: value, key: value", for the log.
  std::string ToString() const;

 private:
  template <class T>
  static std::string Describe(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return engine::EnumName(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return fmt::to_string(value);
    } else {
      return engine::TypeName(typeid(T));
    }
  }

  const Entry* Find(std::string_view key) const;

  std::shared_ptr<std::vector<Entry>> entries = std::make_shared<std::vector<Entry>>();
};

/// A screen and how to show it: the history's entry, or where to return to after a race.
struct MenuState {
  game::ScreenName ScreenName = game::ScreenName::None;
  ScreenParams InitialScreenData;
  bool IgnoreHistory = false;
};

}  // namespace game
