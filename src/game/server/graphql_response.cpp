/*
 * Looks up raw members of an answer's data and logs values that could not be read.
 */
#include "game/server/graphql_response.h"

#include "engine/core/log.h"

namespace game {

std::optional<engine::JsonValue> GraphQLResponse::GetPrimitiveDataAsToken(std::string_view field) const {
  // Keeps an answer without data apart from a missing member.
  if (!data.IsObject()) throw engine::JsonError("The response has no data.");
  return data.Find(field);
}

void GraphQLResponse::LogUnreadable(std::string_view field, const engine::JsonError& error) {
  engine::Log::Error("{} (reading '{}')", error.what(), field);
}

}  // namespace game
