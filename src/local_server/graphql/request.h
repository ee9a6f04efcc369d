#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "local_server/core/json.h"

namespace local_server::graphql {

/// Many times the largest request that the game makes, a race with its ghost.
constexpr std::size_t MAX_REQUEST_BYTES = 512 * 1024;

struct Field {
  std::string name;
  /// The field's key in the answer: its name, unless the document gave it another.
  std::string alias;
  /// An object, with the variables filled in.
  Json arguments = Json::object();
  std::vector<Field> selection;
};

struct Request {
  /// The document's top-level fields.
  std::vector<Field> operations;
  /// Why the request could not be read. It never quotes the request, which may hold a token.
  std::optional<std::string> error;
};

/// Reads `{"query": ..., "variables": ...}`: one query or mutation with scalar arguments and no fragments.
Request ReadRequest(std::string_view body);

/// The part of a resolver's answer that `field` asks for.
Json Select(const Json& answer, const Field& field);

}  // namespace local_server::graphql
