#pragma once

#include <mutex>

#include "local_server/core/features.h"
#include "local_server/graphql/request.h"
#include "local_server/local_server.h"

namespace local_server {

/// The game server without its HTTP. Any thread may call it; transactions take turns.
class Backend {
 public:
  explicit Backend(const Options& options);

  /// The JSON text of the response. With `trustedUser` no token is checked.
  std::string Answer(const graphql::Request& request, std::optional<int> trustedUser = {});

  void Transact(const std::function<void(Context&)>& work);
  void LoadContent();
  void ChangeSettings(const std::function<void(Settings&)>& change);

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
