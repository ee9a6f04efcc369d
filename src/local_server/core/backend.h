#pragma once

#include <mutex>

#include "local_server/core/features.h"
#include "local_server/graphql/request.h"
#include "local_server/local_server.h"

namespace local_server {

/// What tells a request sent again from a new one: the client's "Idempotency-Key", and its document, which
/// may not change under the same key. Empty without a key.
struct RepeatKey {
  RepeatKey() = default;
  RepeatKey(std::string_view idempotencyKey, std::string_view body);

  bool empty() const { return key.empty(); }

  /// Digests.
  std::string key;
  std::string document;
};

/// What goes back over HTTP.
struct Answered {
  /// 422 for a known key sent with another document.
  int status = 200;
  std::string json;
};

/// The game server without its HTTP. Any thread may call it; transactions take turns.
class Backend {
 public:
  explicit Backend(const Options& options);

  /// With `trustedUser` no token is checked. A request whose `repeatKey` its player sent lately, and that
  /// changed something then, gets the same answer again, and nothing is done.
  Answered Answer(const graphql::Request& request, std::optional<int> trustedUser = {},
                  const RepeatKey& repeatKey = {});

  void Transact(const std::function<void(Context&)>& work);
  void LoadContent();
  void ChangeSettings(const std::function<void(Settings&)>& change);
  Recovery Recovered() const { return store.recovery; }
  Recovery SettingsRecovered() const { return settings.recovery; }

 private:
  /// Whose request it is, once the token of each operation has been checked; 0 for a public one.
  std::vector<int> Users(Context& context, const graphql::Request& request,
                         std::optional<int> trustedUser) const;
  Json Resolve(Context& context, const graphql::Field& operation, int user) const;
  std::string MaintenanceNotice(const graphql::Request& request);

  const Options options;
  const Features features;
  std::mutex turn;
  const std::filesystem::path folder;
  SettingsFile settings;
  std::optional<World> world;
  Store store;
  Random random;
};

}  // namespace local_server
