/*
 * Performs one GraphQL exchange over HTTP: the request goes out as JSON and the answer's body
 * comes back decoded. All exchanges share the last cookie that the server set. An exchange that
 * fails throws before it can touch that cookie.
 */
#include "game/server/graphql_client.h"

#include "game/prelude.h"

namespace game::GraphQLClient {
namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

std::string serverCookies;

std::vector<HttpHeader> Headers(std::string requestKey) {
  std::vector<HttpHeader> headers{{"Content-Type", "application/json"},
                                  {"Idempotency-Key", std::move(requestKey)}};
  if (!serverCookies.empty()) headers.push_back({"Cookie", serverCookies});
  return headers;
}

void KeepCookie(const HttpResponse& answer) {
  const std::optional<std::string> cookie = answer.Header("Set-Cookie");
  // An answer without the header leaves the earlier cookie in place.
  if (!cookie) return;
  serverCookies = *cookie;
  Log::Info("The server set a cookie.");
}

}  // namespace

Task<GraphQLResponse> AsyncQuery(std::string endPoint, GraphQLRequest request, std::string requestKey,
                                 std::stop_token ct, int timeout, std::stop_token soloCt) {
  // The divisor is a double, so a timeout of 1500 becomes 1.5 seconds and not 1.
  const HttpResponse answer = co_await Http::Send({
      .url = std::move(endPoint),
      .headers = Headers(std::move(requestKey)),
      .body = ToJson(request).Dump(),
      .timeout = timeout / MILLISECONDS_PER_SECOND,
      .stallTimeout = 0,
      .stopTokens = {ct, soloCt},
  });
  if (!answer.Succeeded()) throw InternetConnectionException(answer.failure, answer.error);
  // Comes before parsing, so the cookie is kept even when the body cannot be decoded.
  KeepCookie(answer);
  co_return FromJson<GraphQLResponse>(JsonValue::Parse(answer.body));
}

}  // namespace game::GraphQLClient
