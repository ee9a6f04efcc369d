#pragma once

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace local_server {

using Json = nlohmann::json;

/// For the operations whose one record travels inside an array.
inline Json ListOf(Json record) {
  return Json::array({std::move(record)});
}

/// The answer of an operation that only says whether it did as asked.
inline Json Result(bool done) {
  return {{"result", done}};
}

template <class Value>
Json OrNull(const std::optional<Value>& value) {
  return value ? Json(*value) : Json();
}

/// Ends a request with an entry in `errors` and undoes all that it changed. The player's game logs the
/// message, so it must hold no secret.
struct RequestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace local_server
