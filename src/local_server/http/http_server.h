#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "local_server/http/content_routes.h"
#include "local_server/local_server.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace local_server {

/// Listens for as long as it lives.
class HttpServer {
 public:
  HttpServer(const Options& options, Backend& backend, Traffic& traffic);
  ~HttpServer();

  int Port() const { return port; }

 private:
  void AddRoutes(Backend& backend, const std::filesystem::path& contentDir);
  void Listen(const std::string& host);
  void Serve(const httplib::Request& request, httplib::Response& response, std::vector<std::string> subjects,
             const std::function<Reply()>& answer);

  Traffic& traffic;
  int port;
  /// The socket that the library listens on, as it hands it to the socket options.
  int listening = -1;
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
};

}  // namespace local_server
