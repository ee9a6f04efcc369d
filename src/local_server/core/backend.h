#pragma once

#include <mutex>

#include "local_server/core/features.h"
#include "local_server/graphql/request.h"
#include "local_server/local_server.h"

namespace local_server {

/// Tells a request sent again from a new one: the client's "Idempotency-Key" with the document, so that only
/// whoever holds the document, and with it the token, gets its answer. Empty without a key.
std::string RepeatKey(std::string_view idempotencyKey, std::string_view body);

/// The game server without its HTTP. Any thread may call it; transactions take turns.
class Backend {
 public:
  explicit Backend(const Options& options);

  /// The JSON text of the response. With `trustedUser` no token is checked. A request whose `repeatKey` was
  /// answered lately, and changed something then, gets the same answer again, and nothing is done.
  std::string Answer(const graphql::Request& request, std::optional<int> trustedUser = {},
                     const std::string& repeatKey = {});

  void Transact(const std::function<void(Context&)>& work);
  void LoadContent();
  void ChangeSettings(const std::function<void(Settings&)>& change);
  Recovery Recovered() const { return store.recovery; }

 private:
  Json Resolve(Context& context, const graphql::Field& operation, std::optional<int> trustedUser) const;
  std::string MaintenanceNotice(const graphql::Request& request);

  const Options options;
  const Features features = AllFeatures();
  std::mutex turn;
  SettingsFile settings;
  Store store;
  Random random;
  std::optional<World> world;
};

}  // namespace local_server
