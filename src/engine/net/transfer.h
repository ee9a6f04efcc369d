#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "engine/net/http.h"

namespace engine {

/// One HTTP exchange, shared by the network thread that runs it and the main thread that watches it.
class Transfer {
 public:
  static std::shared_ptr<Transfer> Start(HttpRequest request);

  explicit Transfer(HttpRequest request);
  ~Transfer();

  const HttpRequest& Request() const { return request; }

  /// Whether the answer's headers have arrived.
  bool IsReceiving() const { return receiving; }

  /// Changes once connected, when the headers have arrived, and with each piece of the body.
  std::uint64_t Progress() const { return progress; }

  /// Ends the exchange soon, with `reason` as its failure unless it has ended already.
  void Abort(HttpFailure reason);

  /// Blocks until the exchange has ended. Call it once.
  HttpResponse AwaitResponse();

 private:
  class NetworkThread;
  struct Handle;

  bool Prepare();
  void OnHeaderLine(std::string_view line);
  bool OnBody(std::string_view piece);
  void Finish(HttpFailure failure, std::string error);

  const HttpRequest request;
  std::unique_ptr<Handle> handle;
  HttpResponse response;
  std::exception_ptr receiverFailure;

  std::atomic<bool> receiving = false;
  std::atomic<std::uint64_t> progress = 0;
  std::atomic<HttpFailure> abortReason = HttpFailure::None;

  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
};

}  // namespace engine
