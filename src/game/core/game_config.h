#pragma once

#include <string>

#include "engine/core/record.h"

namespace game {

/// The settings of a build. assets/config.yaml explains each.
struct GameConfig {
  struct Pages {
    std::string store;
    std::string terms;
    std::string privacy;
    std::string enginePolicy;
    std::string community;
    std::string chat;
    std::string championship;

    RECORD(store, terms, privacy, enginePolicy, community, chat, championship)
  };

  std::string version;
  std::string packageId;
  std::string serverUrl;
  std::string contentUrl;
  Pages pages;
  std::string attributionKey;
  std::string storeKey;

  RECORD(version, packageId, serverUrl, contentUrl, pages, attributionKey, storeKey)

  std::string GraphQLEndpoint() const;
  /// Ends in a slash.
  std::string PictureFolderUrl() const;
  /// Ends in a slash.
  std::string BundleFolderUrl() const;
};

/// Read from assets/config.yaml at the first call. The launcher then lays its flags over it.
GameConfig& Config();

}  // namespace game
