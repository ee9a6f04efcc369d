#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"

namespace game {

struct GraphQLError {
  std::string message;

  RECORD(message)
};

/// The server's answer. Operations usually read it through `ServerApi::ReadList` and its siblings.
struct GraphQLResponse {
  /// The result tree; null when there is none.
  engine::JsonValue data;
  /// Even an empty list marks the answer as failed.
  std::optional<std::vector<GraphQLError>> errors;
  /// An attribution event that the server asks us to report, and its values.
  std::string apps_flayer_name;
  engine::JsonValue apps_flayer_value;
  /// Not empty while the server is in maintenance.
  std::string maintenance;

  RECORD(data, errors, apps_flayer_name, apps_flayer_value, maintenance)

  /// A refusal that its caller asks again, so that its errors are warnings: only the last is an error.
  bool askedAgain = false;

  bool IsUsable() const { return data.IsObject() && !errors; }

  /// The member of `data` as it came; nothing when there is no such member. Throws when there is no data.
  std::optional<engine::JsonValue> GetPrimitiveDataAsToken(std::string_view field) const;

  // These readers ignore `errors`. When one cannot read its value it logs why and gives the fallback.

  /// `data.field` as a whole.
  template <class T>
  T GetDataAs(std::string_view field, T fallback = {}) const {
    return Convert(field, std::move(fallback), [](const engine::JsonValue& value) { return value; });
  }

  /// `data.field[0]`.
  template <class T>
  T GetDataFieldAs(std::string_view field, T fallback = {}) const {
    return Convert(field, std::move(fallback), [](const engine::JsonValue& value) { return value.First(); });
  }

  /// `data.field.member`.
  template <class T>
  T GetDataMemberAs(std::string_view field, std::string_view member, T fallback = {}) const {
    return Convert(field, std::move(fallback),
                   [member](const engine::JsonValue& value) { return value[member]; });
  }

  /// All elements of `data.field`, or none at all.
  template <class T>
  std::vector<T> GetDataListAs(std::string_view field) const {
    return GetDataAs<std::vector<T>>(field);
  }

 private:
  template <class T, class Select>
  T Convert(std::string_view field, T fallback, Select select) const {
    try {
      return engine::FromJson<T>(select(data[field]));
    } catch (const engine::JsonError& error) {
      LogUnreadable(field, error);
      return fallback;
    }
  }

  static void LogUnreadable(std::string_view field, const engine::JsonError& error);
};

}  // namespace game
