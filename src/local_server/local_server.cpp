#include "local_server/local_server.h"

#include "local_server/core/backend.h"
#include "local_server/http/http_server.h"

namespace local_server {

std::filesystem::path DefaultContentDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

LocalServer::LocalServer(Options options)
    : options(std::move(options)),
      backend(std::make_unique<Backend>(this->options)),
      requests(std::make_unique<Traffic>()) {
  Start();
}

LocalServer::~LocalServer() {
  Stop();
}

void LocalServer::Stop() {
  requests->Close();
  http.reset();
}

void LocalServer::Start() {
  if (http) return;
  requests->Open();
  http = std::make_unique<HttpServer>(options, *backend, *requests);
  options.port = http->Port();
}

std::string LocalServer::Url() const {
  return fmt::format("http://{}:{}", options.host, options.port);
}

Recovery LocalServer::Recovered() const {
  return backend->Recovered();
}

Recovery LocalServer::SettingsRecovered() const {
  return backend->SettingsRecovered();
}

void LocalServer::LoadContent() {
  backend->LoadContent();
}

void LocalServer::ChangeSettings(const std::function<void(Settings&)>& change) {
  backend->ChangeSettings(change);
}

std::string LocalServer::Ask(int user, const std::string& document) {
  return backend->Answer(graphql::ReadRequest(Json{{"query", document}}.dump()), user).json;
}

void LocalServer::Transact(const std::function<void(Context&)>& work) {
  backend->Transact(work);
}

void LocalServer::Transact(int user, const std::function<void(Account&)>& work) {
  Transact([&](Context& context) {
    Account account{context, user};
    work(account);
  });
}

}  // namespace local_server
