/*
 * Carries out HTTP requests with libcurl on one shared network thread. Start queues a transfer and
 * wakes that thread, which prepares it, drives it together with the others, and ends it when curl
 * reports completion or an abort reason is set. The curl callbacks fill the response as data
 * arrives; Finish then marks it done and releases whoever blocks in AwaitResponse. Other threads
 * touch only the queue of arrivals, the abort reason and the wake-up call, so the curl handles
 * stay with the network thread while it runs.
 */
#include "engine/net/transfer.h"

#include <array>
#include <map>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr long MAX_CONNECTIONS_PER_HOST = 30;
constexpr long MAX_REDIRECTS = 5;
constexpr int IDLE_POLL_MILLISECONDS = 1000;
constexpr size_t MAX_BODY_BYTES = 64 << 20;
constexpr size_t MAX_HEADERS = 200;
constexpr unsigned LOOPBACK_NETWORK = 127;

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == LOOPBACK_NETWORK;
  return host == "localhost" || host == "[::1]";
}

HttpFailure FailureOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpFailure::None;
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::Connect;
    case CURLE_SEND_ERROR:
      return HttpFailure::Send;
    default:
      return HttpFailure::Other;
  }
}

}  // namespace

// The curl objects of one transfer. The easy handle refers to the URL and the header list without
// copying them, so all three live and end together, the easy handle first.
struct Transfer::Handle {
  ~Handle() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    curl_url_cleanup(url);
  }

  std::string UrlPart(CURLUPart which) const {
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return {};
    std::string text = part;
    curl_free(part);
    return text;
  }

  void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy, option, value);
  }

  CURL* easy = curl_easy_init();
  CURLU* url = curl_url();
  curl_slist* headers = nullptr;
};

/// Runs all transfers, so that they share connections.
class Transfer::NetworkThread {
 public:
  static NetworkThread& Instance() {
    static NetworkThread instance;
    return instance;
  }

  ~NetworkThread() {
    // The order matters: the wake-up cuts the poll short so that the thread sees the stop, and the
    // multi handle may go only when the thread no longer uses it.
    thread.request_stop();
    Wake();
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Add(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(mutex);
    arrivals.push_back(std::move(transfer));
    Wake();
  }

  void Wake() { curl_multi_wakeup(multi); }

 private:
  NetworkThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      StartArrivals();
      // This comes before curl_multi_perform, so a transfer that was aborted while still queued
      // ends without having sent anything.
      EndAborted();
      int stillRunning = 0;
      curl_multi_perform(multi, &stillRunning);
      EndCompleted();
      // A wake-up that arrives between two polls makes the next one return at once, so an arrival
      // or abort during the steps above does not wait out the second.
      curl_multi_poll(multi, nullptr, 0, IDLE_POLL_MILLISECONDS, nullptr);
    }
    while (!running.empty()) End(running.begin()->first, HttpFailure::Aborted, {});
  }

  void StartArrivals() {
    const std::scoped_lock lock(mutex);
    for (std::shared_ptr<Transfer>& transfer : std::exchange(arrivals, {})) {
      if (!transfer->Prepare()) {
        transfer->Finish(HttpFailure::Other, "The address must be HTTPS, or HTTP on this machine");
        continue;
      }
      CURL* easy = transfer->handle->easy;
      curl_multi_add_handle(multi, easy);
      running[easy] = std::move(transfer);
    }
  }

  void EndAborted() {
    // Iterates over a copy, because End removes entries from `running`.
    for (const auto& [easy, transfer] : std::map(running)) {
      const HttpFailure reason = transfer->abortReason;
      if (reason == HttpFailure::None) continue;
      End(easy, reason, reason == HttpFailure::Timeout ? "Request timeout" : "Request aborted");
    }
  }

  void EndCompleted() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      // The result is copied first, since End removes the handle from the multi handle and the
      // message does not survive that.
      const CURLcode code = message->data.result;
      End(message->easy_handle, FailureOf(code), code == CURLE_OK ? "" : curl_easy_strerror(code));
    }
  }

  void End(CURL* easy, HttpFailure failure, std::string error) {
    // The handle must leave the multi handle before Finish destroys it. The extracted map node
    // keeps the transfer alive until Finish returns.
    curl_multi_remove_handle(multi, easy);
    running.extract(easy).mapped()->Finish(failure, std::move(error));
  }

  CURLM* multi = nullptr;
  std::map<CURL*, std::shared_ptr<Transfer>> running;
  std::mutex mutex;
  std::vector<std::shared_ptr<Transfer>> arrivals;
  std::jthread thread;
};

std::shared_ptr<Transfer> Transfer::Start(HttpRequest request) {
  auto transfer = std::make_shared<Transfer>(std::move(request));
  NetworkThread::Instance().Add(transfer);
  return transfer;
}

Transfer::Transfer(HttpRequest request) : request(std::move(request)) {}
Transfer::~Transfer() = default;

void Transfer::Abort(HttpFailure reason) {
  HttpFailure none = HttpFailure::None;
  // The first reason stays: a time-out that follows a stop does not replace it. The network thread
  // does the actual ending.
  abortReason.compare_exchange_strong(none, reason);
  NetworkThread::Instance().Wake();
}

HttpResponse Transfer::AwaitResponse() {
  std::unique_lock lock(mutex);
  finished.wait(lock, [this] { return done; });
  // What `onBody` threw on the network thread surfaces here, on the waiting one. The response is
  // moved out, so this can be called only once.
  if (receiverFailure) std::rethrow_exception(receiverFailure);
  return std::move(response);
}

bool Transfer::Prepare() {
  handle = std::make_unique<Handle>();
  if (curl_url_set(handle->url, CURLUPART_URL, request.url.c_str(), 0) != CURLUE_OK) return false;
  const bool local = IsLoopback(handle->UrlPart(CURLUPART_HOST));
  const std::string scheme = handle->UrlPart(CURLUPART_SCHEME);
  // Plain HTTP passes only for a loopback host; a URL without a readable scheme yields an empty
  // string and is refused as well.
  if (scheme != "https" && !(scheme == "http" && local)) return false;

  handle->Set(CURLOPT_CURLU, handle->url);
  handle->Set(CURLOPT_NOSIGNAL, 1L);
  handle->Set(CURLOPT_TCP_KEEPALIVE, 1L);
  // An empty proxy also overrides proxies set in the environment, which leaving the option unset
  // would not.
  if (local || !request.useProxy) handle->Set(CURLOPT_PROXY, "");
  // A local connection costs nothing to make, and an idle one would tie up a thread of the server.
  if (local) handle->Set(CURLOPT_FORBID_REUSE, 1L);

  if (request.body) {
    // The explicit size lets a body contain zero bytes. Curl does not copy the data; it stays in
    // `request`, which lives as long as the transfer.
    handle->Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    handle->Set(CURLOPT_POSTFIELDS, request.body->data());
    // An empty value removes the header that curl may add by itself, so the body is sent without
    // waiting for a "100 Continue".
    handle->AddHeader("Expect:");
  } else {
    handle->Set(CURLOPT_FOLLOWLOCATION, 1L);
    handle->Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Redirects may lead only to HTTPS, even from a local address. A POST follows none, so its 3xx
    // answer is returned as it is.
    handle->Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  }
  for (const auto& [name, value] : request.headers) handle->AddHeader(name + ": " + value);
  handle->Set(CURLOPT_HTTPHEADER, handle->headers);

  for (const CURLoption option : {CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA}) {
    handle->Set(option, this);
  }
  // Runs once a connection is ready and before the request is sent. The step in `progress`
  // restarts the clock in Supervise, giving the answer its own full time-out. The plus sign turns
  // the lambda into the plain function pointer that a variadic call needs.
  handle->Set(
      CURLOPT_PREREQFUNCTION, +[](Transfer* self, char*, char*, int, int) -> int {
        ++self->progress;
        return CURL_PREREQFUNC_OK;
      });
  handle->Set(
      CURLOPT_HEADERFUNCTION, +[](char* data, size_t, size_t size, Transfer* self) -> size_t {
        self->OnHeaderLine({data, size});
        // Returning anything but `size` makes curl fail the transfer; the 201st header of one
        // answer does so.
        return self->response.headers.size() <= MAX_HEADERS ? size : 0;
      });
  handle->Set(
      CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, Transfer* self) -> size_t {
        return self->OnBody({data, size}) ? size : 0;
      });
  return true;
}

void Transfer::OnHeaderLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    // A redirect or an interim answer brings a head of its own, so each status line drops the
    // headers of the one before.
    response.headers.clear();
  } else if (const size_t colon = line.find(':'); colon != line.npos) {
    response.headers.push_back(
        {std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
  } else if (Trim(line).empty()) {
    // A blank line ends the head. The status is set here, before any body arrives, because OnBody
    // decides by it where the pieces go.
    long status = 0;
    curl_easy_getinfo(handle->easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    receiving = true;
    ++progress;
  }
}

bool Transfer::OnBody(std::string_view piece) {
  ++progress;
  // The body of an error answer is collected even when there is a receiver, which sees successful
  // answers only. The size limit applies to collected bodies, not to received pieces.
  if (!request.onBody || !response.Succeeded()) {
    response.body += piece;
    return response.body.size() <= MAX_BODY_BYTES;
  }
  try {
    request.onBody(response, piece);
    return true;
  } catch (...) {
    // An exception must not pass through curl's C code, so it is kept for AwaitResponse and the
    // transfer is made to fail.
    receiverFailure = std::current_exception();
    return false;
  }
}

void Transfer::Finish(HttpFailure failure, std::string error) {
  handle.reset();
  response.failure = failure;
  response.error = std::move(error);
  // Curl counts an answer such as 404 as a success and gives no error text, so the text becomes
  // "HTTP 404".
  if (!response.Succeeded() && response.error.empty())
    response.error = fmt::format("HTTP {}", response.status);
  // The response is complete before `done` is set under the lock, so a waiter that sees `done`
  // also sees all of it.
  const std::scoped_lock lock(mutex);
  done = true;
  finished.notify_all();
}

}  // namespace engine
