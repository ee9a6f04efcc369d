#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

/// Why no complete answer arrived. An answer with an error status is no failure at this level.
enum class HttpFailure { None, Connect, Send, Aborted, Timeout, Other };

struct HttpResponse {
  HttpFailure failure = HttpFailure::None;
  /// 0 when the server never answered.
  int status = 0;
  std::vector<HttpHeader> headers;
  std::string body;
  /// Says what went wrong whenever the request has not `Succeeded`.
  std::string error;

  bool Succeeded() const { return !IsNetworkError() && status >= 200 && status < 300; }
  bool IsNetworkError() const { return failure != HttpFailure::None; }
  bool IsHttpError() const { return status >= 400; }

  /// The values of all headers of that name, in any case, joined with commas.
  std::optional<std::string> Header(std::string_view name) const;
};

struct HttpRequest {
  /// HTTPS, with the certificate verified, or plain HTTP to this machine.
  std::string url;
  std::vector<HttpHeader> headers;
  /// Makes the request a POST.
  std::optional<std::string> body;
  /// Real-time seconds allowed for connecting, and as many again until the answer begins.
  double timeout = 15;
  /// Real-time seconds that the answer's body may stall; unlimited when 0.
  double stallTimeout = 30;
  bool useProxy = true;
  /// Stopping any of them aborts the request.
  std::vector<std::stop_token> stopTokens;
  /// Takes the body of a successful answer piece by piece in place of `HttpResponse::body`. Runs on the
  /// network thread; what it throws fails the request's task.
  std::function<void(const HttpResponse& head, std::string_view piece)> onBody;
};

namespace Http {

/// Runs the exchange on the network thread and completes on the main thread.
Task<HttpResponse> Send(HttpRequest request);

Task<HttpResponse> Get(std::string url, std::vector<HttpHeader> headers = {});

/// `path` with everything but its slashes made safe to stand in an address.
std::string EscapePath(std::string_view path);

}  // namespace Http
}  // namespace engine
