#pragma once

#include <string>

#include "engine/core/record.h"
#include "engine/io/json_value.h"

namespace game {

/// Both fields carry the player's token, so neither may be logged.
struct GraphQLRequest {
  std::string query;
  /// An object, or null.
  engine::JsonValue variables;

  RECORD(query, variables)
};

}  // namespace game
