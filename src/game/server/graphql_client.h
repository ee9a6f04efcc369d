#pragma once

#include <stdexcept>
#include <stop_token>
#include <string>

#include "engine/async/task.h"
#include "engine/net/http.h"
#include "game/server/graphql_request.h"
#include "game/server/graphql_response.h"

namespace game {

/// An exchange that brought no complete answer with a success status.
class InternetConnectionException : public std::runtime_error {
 public:
  InternetConnectionException(engine::HttpFailure failure, const std::string& message)
      : std::runtime_error(message), failure(failure) {}

  engine::HttpFailure failure;
};

/// Single GraphQL exchanges, with no spacing and no retries. The server's cookie lasts for the process.
namespace GraphQLClient {

/// Fails with InternetConnectionException, or with engine::JsonError when the answer cannot be decoded.
/// `timeout` is in milliseconds and applies to connecting and to waiting for the answer separately.
/// `requestKey` goes in the "Idempotency-Key" header: a server that has answered it already sends that answer
/// again and does nothing, and one that does not know the header ignores it.
engine::Task<GraphQLResponse> AsyncQuery(std::string endPoint, GraphQLRequest request, std::string requestKey,
                                         std::stop_token ct, int timeout, std::stop_token soloCt);

}  // namespace GraphQLClient
}  // namespace game
