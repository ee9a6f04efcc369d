#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "game/content/asset_bundle.h"
#include "game/content/bundle_server.h"

/// Knows which content bundles exist, keeps a verified copy of each that is needed, and loads them.
namespace game::AssetBundleManager {

/// Fetches the index and the manifest, unless they are here already. Without the index it ends quietly and
/// cached bundles count as current; a broken manifest fails it. Either way the next call tries again.
engine::Task<> Init();

/// Unloads every bundle and forgets the index. Downloads go on.
void Reset();

/// Empty until `Init` has succeeded.
const BundleIndex& Bundles();

/// Whether the cached copy is missing or differs from the one in the index.
bool BundleNeedsUpdate(const std::string& name);

/// `names` in order, each followed by its dependencies, with no repeats.
std::vector<std::string> WithDependencies(const std::vector<std::string>& names);

/// The digest of the copy that was installed with the game, if there is one.
std::optional<std::string> GetStreamingAssetsHash(const std::string& name);
/// Takes the installed copy into the cache, as a current one.
bool CopyFromStreamingAssets(const std::string& name);

/// Ends when the bundle is cached and verified, holding out behind the connection panel for as long as that
/// takes. Calls for one bundle share a download, which reports to the first caller.
engine::Task<> DownloadBundle(std::string name, std::shared_ptr<MyProgress> progress = nullptr);
/// One after the other.
engine::Task<> DownloadBundles(std::vector<std::string> names);
/// Fails when the manifest cannot be had.
engine::Task<> DownloadBundleAndDependencies(std::string bundle);

bool IsBundleLoaded(const std::string& name);
/// Downloads and loads the bundle as needed. Null when its file does not load.
engine::Task<std::shared_ptr<AssetBundle>> GetBundle(std::string name);
/// Loads a bundle with its dependencies and gives one of its templates; an empty one when it has no such.
/// `progress` rises as the bundles load.
engine::Task<engine::Template> LoadPrefab(std::string bundle, std::string prefabName,
                                          std::shared_ptr<MyProgress> progress = nullptr);
/// Assets that are in use outlive their bundle.
void UnloadBundle(const std::string& name, bool includeDependencies);

}  // namespace game::AssetBundleManager
