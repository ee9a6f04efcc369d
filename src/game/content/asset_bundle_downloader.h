#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The bundles of the tracks in the player's resorts and in the next resort to unlock, each once and without
/// their dependencies.
std::vector<std::string> RequiredTrackBundles();

/// Fetches those bundles in the background each time it is enabled, so that a race seldom waits for one.
class AssetBundleDownloader : public Component {
  COMPONENT(AssetBundleDownloader, Component)

 public:
  void OnEnable() override { DownloadMissingBundles(); }

 private:
  static Task<> DownloadMissingBundles();
};

}  // namespace game
