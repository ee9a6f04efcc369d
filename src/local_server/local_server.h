#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "local_server/http/traffic.h"
#include "local_server/recovery.h"
#include "local_server/settings.h"

namespace local_server {

class Backend;
class HttpServer;
struct Account;
struct Context;

/// The folder "content" beside the running program's "bin".
std::filesystem::path DefaultContentDir();

struct Options {
  /// Holds the database and `settings.yaml`. When empty, both live in memory.
  std::filesystem::path dataDir;
  /// Holds bundles/, pictures/, tables/ and texts/.
  std::filesystem::path contentDir = DefaultContentDir();
  std::string host = "127.0.0.1";
  /// 0 takes any free port.
  int port = 0;
  /// Called on the server's threads.
  std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
  /// Makes loot and quests repeatable. Tokens are unpredictable whatever it is.
  std::optional<std::uint32_t> seed;
};

/// The game server and the content server, on threads of their own.
class LocalServer {
 public:
  /// Starts listening. Throws if the port is taken or the data folder cannot be used.
  explicit LocalServer(Options options = {});
  ~LocalServer();

  /// Refuses connections from now on. The state stays, and everything but HTTP keeps working.
  void Stop();
  /// Listens again, on the same port.
  void Start();
  /// Such as "http://127.0.0.1:40123". Below it lie "/graphql" and "/images/Quorvane/".
  std::string Url() const;

  /// Reads tables and texts, which otherwise the first request does. Throws if they hold a mistake.
  void LoadContent();
  void ChangeSettings(const std::function<void(Settings&)>& change);

  /// What became of the database, if it could not be read at the start.
  Recovery Recovered() const;
  /// What became of `settings.yaml`, if it could not be read at the start.
  Recovery SettingsRecovered() const;

  /// Counts requests and makes answers go wrong.
  Traffic& traffic() { return *requests; }

  /// Answers a document as a player, who needs no `id_user` or `sec_token`. Returns the response's JSON.
  std::string Ask(int user, const std::string& document);
  /// Runs `work` in a transaction, with the store and every feature's services at hand.
  void Transact(const std::function<void(Context&)>& work);
  void Transact(int user, const std::function<void(Account&)>& work);

 private:
  Options options;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<Traffic> requests;
  std::unique_ptr<HttpServer> http;
};

}  // namespace local_server
