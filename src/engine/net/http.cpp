#include "engine/net/http.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/async/background.h"
#include "engine/async/waits.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/net/transfer.h"

namespace engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  std::optional<std::string> joined;
  for (const HttpHeader& header : headers) {
    if (EqualsIgnoringCase(header.name, name)) joined = joined ? *joined + "," + header.value : header.value;
  }
  return joined;
}

namespace Http {
namespace {

bool IsStopped(const HttpRequest& request) {
  return std::ranges::any_of(request.stopTokens, &std::stop_token::stop_requested);
}

Task<HttpResponse> ResponseOf(std::shared_ptr<Transfer> transfer) {
  return RunInBackground([transfer](std::stop_token shutdown) {
    const std::stop_callback abort(shutdown, [&] { transfer->Abort(HttpFailure::Aborted); });
    return transfer->AwaitResponse();
  });
}

/// Aborts a transfer that is stopped or overdue. It counts the frames' real time and not the system's, so
/// time-outs follow a virtual clock too.
Task<> Supervise(std::shared_ptr<Transfer> transfer, Task<> end) {
  const HttpRequest& request = transfer->Request();
  std::uint64_t progress = 0;
  for (double progressTime = Time::RealTime(); !end.IsDone(); co_await NextFrame()) {
    if (const std::uint64_t latest = transfer->Progress(); std::exchange(progress, latest) != latest) {
      progressTime = Time::RealTime();
    }
    const double limit = transfer->IsReceiving() ? request.stallTimeout : request.timeout;
    if (IsStopped(request)) transfer->Abort(HttpFailure::Aborted);
    if (limit > 0 && Time::RealTime() - progressTime > limit) transfer->Abort(HttpFailure::Timeout);
  }
}

Task<HttpResponse> Exchange(HttpRequest request) {
  const HttpResponse aborted{.failure = HttpFailure::Aborted, .error = "Request aborted"};
  if (IsStopped(request)) co_return aborted;

  const std::shared_ptr<Transfer> transfer = Transfer::Start(std::move(request));
  const Task<HttpResponse> response = ResponseOf(transfer);
  Supervise(transfer, response);
  co_await response.Settled();
  // Whoever stopped the request must not get an answer that was already on its way.
  co_return IsStopped(transfer->Request()) ? aborted : response.Result();
}

}  // namespace

Task<HttpResponse> Send(HttpRequest request) {
  // A transfer ends on its own terms, stopped or overdue, even when the flows that wait for it have ended.
  return Generation::Lasting([&] { return Exchange(std::move(request)); });
}

Task<HttpResponse> Get(std::string url, std::vector<HttpHeader> headers) {
  return Send({.url = std::move(url), .headers = std::move(headers)});
}

std::string EscapePath(std::string_view path) {
  std::string escaped;
  for (const unsigned char c : path) {
    const bool plain = std::isalnum(c) || std::string_view("-._~/").find(c) != std::string_view::npos;
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

}  // namespace Http
}  // namespace engine
