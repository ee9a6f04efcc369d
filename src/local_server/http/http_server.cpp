#include "local_server/http/http_server.h"

#include <httplib.h>

#include "local_server/core/backend.h"

namespace local_server {
namespace {

constexpr std::size_t WORKER_THREADS = 8;
/// Up to here an oversized request gets a GraphQL error; beyond, it is not even kept, and gets 413.
constexpr std::size_t MAX_BODY_BYTES = 8 * graphql::MAX_REQUEST_BYTES;
/// Connections that may wait to be accepted. The library's 5 reset or stalled some at a few dozen clients.
constexpr int LISTEN_BACKLOG = 128;

/// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Announces the whole body, and closes the connection after `bytesToSend` of it.
void Send(httplib::Response& response, Reply reply, std::size_t bytesToSend) {
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (reply.body.empty()) return;
  const std::size_t length = reply.body.size();
  reply.body.resize(std::min(length, bytesToSend));
  response.set_content_provider(length, reply.contentType,
                                [body = std::move(reply.body)](std::size_t, std::size_t wanted, auto& sink) {
                                  return sink.write(body.data(), body.size()) && body.size() == wanted;
                                });
}

}  // namespace

HttpServer::HttpServer(const Options& options, Backend& backend, Traffic& traffic)
    : traffic(traffic), port(options.port), server(std::make_unique<httplib::Server>()) {
  server->new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
  server
      ->set_socket_options([this](socket_t socket) {
        ReuseAddressOnly(socket);
        listening = socket;
      })
      .set_tcp_nodelay(true)
      .set_payload_max_length(MAX_BODY_BYTES);
  // An idle connection would keep a worker, and with it the server's end, waiting.
  server->set_keep_alive_max_count(1);
  AddRoutes(backend, options.contentDir);
  Listen(options.host);
}

HttpServer::~HttpServer() {
  server->stop();
  listener.join();
}

void HttpServer::AddRoutes(Backend& backend, const std::filesystem::path& contentDir) {
  server->Post("/graphql", [this, &backend](const httplib::Request& request, httplib::Response& response) {
    const graphql::Request document = graphql::ReadRequest(request.body);
    std::vector<std::string> names;
    for (const graphql::Field& operation : document.operations) names.push_back(operation.name);
    const RepeatKey repeatKey(request.get_header_value("Idempotency-Key"), request.body);
    Serve(request, response, names, [&] {
      Answered answered = backend.Answer(document, {}, repeatKey);
      return Reply{.status = answered.status, .body = std::move(answered.json)};
    });
  });
  // Not a route with a pattern: matching one recurses once per character of the path.
  server->set_pre_routing_handler(
      [this, contentDir](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET") return httplib::Server::HandlerResponse::Unhandled;
        Serve(request, response, {std::filesystem::path(request.path).filename()},
              [&] { return ServeContent(contentDir, request.path, request.get_header_value("Range")); });
        return httplib::Server::HandlerResponse::Handled;
      });
}

void HttpServer::Listen(const std::string& host) {
  const int wanted = port;
  if (wanted == 0) port = server->bind_to_any_port(host);
  if (wanted == 0 ? port < 0 : !server->bind_to_port(host, port)) {
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, wanted));
  }
  // Listening again only lengthens the queue.
  if (::listen(listening, LISTEN_BACKLOG) != 0)
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", host, port, std::strerror(errno)));
  listener = std::thread([this] { server->listen_after_bind(); });
  // Until it runs, the server would ignore being stopped.
  while (!server->is_running()) std::this_thread::yield();
}

void HttpServer::Serve(const httplib::Request& request, httplib::Response& response,
                       std::vector<std::string> subjects, const std::function<Reply()>& answer) {
  // Ranges are cut by `ServeContent`; the library would cut them again, and without checking their bounds.
  const_cast<httplib::Request&>(request).ranges.clear();

  const Exchange exchange{
      std::move(subjects), request.path, request.body, {request.headers.begin(), request.headers.end()}};
  Reply reply;
  const Fault fault = traffic.Pass(exchange, [&](const Fault& planned) {
    const bool replaced = planned.body || planned.status;
    if (planned.drop) {
      reply.body = "never sent";
      return;
    }
    if (!replaced || planned.afterWork) reply = answer();
    if (replaced) reply = {.status = planned.status.value_or(200), .body = planned.body.value_or("")};
  });
  reply.headers.insert(fault.headers.begin(), fault.headers.end());
  Send(response, std::move(reply), fault.drop ? 0 : fault.truncateAt.value_or(std::string::npos));
}

}  // namespace local_server
