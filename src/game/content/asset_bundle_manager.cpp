/*
 * Turns names of content bundles into loaded ones in three stages: a catalogue built from the
 * server's index and manifest, a verified copy in the cache, and a mounted bundle in memory.
 * `LoadPrefab` runs through all three, while `GetBundle` alone skips the catalogue and takes a
 * cached copy as current if none has been fetched. The state is shared by all callers: running
 * fetches and downloads are kept as tasks, so that a second caller joins the first instead of
 * starting again.
 */
#include "game/content/asset_bundle_manager.h"

#include <map>
#include <set>

#include <fmt/ranges.h>

#include "game/content/bundle_cache.h"
#include "game/prelude.h"
#include "game/server/connection_panel.h"

namespace game::AssetBundleManager {
namespace {

/// The first attempt and three silent retries.
constexpr int ATTEMPTS_PER_RETRY = 4;

/// What `Init` has learnt. A restart replaces it, so that a late answer changes only the old one.
struct Catalogue {
  // The running or last fetch, which `Init` hands to everyone who asks meanwhile.
  Task<> fetching;
  bool complete = false;
  BundleIndex bundles;
  // Names whose cached digest is missing or differs from the index. It is empty until a manifest
  // is applied, so until then nothing counts as outdated.
  std::set<std::string> requiredUpdate;
};

std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
std::map<std::string, Task<>> downloading;
std::map<std::string, std::shared_ptr<AssetBundle>> loadedBundles;

// Joins the manifest's dependencies to the index entries and compares each digest with the cache.
// Bundles that only the index lists are not compared.
void ApplyManifest(Catalogue& target, const BundleManifest& manifest) {
  for (const auto& [name, dependencies] : manifest) {
    BundleInfo* bundle = target.bundles.Find(name);
    if (!bundle) throw std::runtime_error("Bundle " + name + " is in the manifest but not in the index");
    bundle->dependencies = dependencies;
    const std::optional<std::string> cachedHash = BundleCache::GetHash(name);
    Log::Info("Bundle {}: {} => {}", name, cachedHash.value_or(""), bundle->hash);
    // An empty optional is unequal to any string, so a bundle that is not cached is listed too.
    if (cachedHash != bundle->hash) target.requiredUpdate.insert(name);
  }
  // Comes last, so that a manifest that throws half-way leaves the catalogue incomplete and `Init`
  // fetches again.
  target.complete = true;
}

// Holds its own pointer to the catalogue, which stays alive and gets the answer even if `Reset`
// has put another in its place.
Task<> Fetch(std::shared_ptr<Catalogue> target) {
  Log::Info("AssetBundleManager.Init()");
  const std::optional<BundleIndex> index = co_await BundleServer::FetchIndex();
  if (!index) co_return;
  target->bundles = *index;
  ApplyManifest(*target, co_await BundleServer::FetchManifest());
}

// `Init` ends quietly without an index, so completeness is checked here. A name that the index
// lacks has no dependencies.
Task<std::vector<std::string>> DependenciesOf(std::string name) {
  co_await Init();
  if (!catalogue->complete) throw std::runtime_error("The bundle manifest is not available");
  const BundleInfo* bundle = catalogue->bundles.Find(name);
  co_return bundle ? bundle->dependencies : std::vector<std::string>();
}

Task<std::string> FetchUntilVerified(std::string name, std::shared_ptr<MyProgress> progress) {
  while (true) {
    for (int attempt = 0; attempt < ATTEMPTS_PER_RETRY; ++attempt) {
      if (const auto hash = co_await BundleServer::FetchBundle(name, progress)) co_return *hash;
    }
    // Reached after four failed attempts in a row. The count then starts at 0, so each wait is
    // followed by up to four more.
    co_await ConnectionPanel::Hold().WaitForRetry();
  }
}

Task<> BringUpToDate(std::string name, std::shared_ptr<MyProgress> progress) {
  const bool cached = BundleCache::GetHash(name).has_value();
  if (cached && !BundleNeedsUpdate(name)) co_return;
  Log::Info("Downloading asset bundle {}, [reason: {}], {}", name, cached ? "needs update" : "not found",
            BundleServer::UrlOf(name));
  // A finished but outdated file has to go first, or the download would resume at its end and
  // append new bytes to old ones.
  BundleCache::KeepOnlyIfPartial(name);

  const std::string hash = co_await FetchUntilVerified(name, progress);
  // The digest is written only after the file has matched, so an interrupted download is never
  // taken for a finished one.
  BundleCache::MarkVerified(name, hash);
  catalogue->requiredUpdate.erase(name);
  Log::Info("Asset bundle {} downloaded [hash {}]", name, hash);
}

/// A file that was damaged after its download is thrown away, so that it is fetched again.
void LoadFromCache(const std::string& name) {
  Log::Info("Loading asset bundle from disk - {}", name);
  const std::shared_ptr<AssetBundle> bundle =
      BundleCache::IsIntact(name) ? AssetBundle::LoadFromFile(BundleCache::PathOf(name)) : nullptr;
  // Removes file and digest, so that the second round in `GetBundle` finds nothing cached and
  // downloads from the first byte.
  if (!bundle) return BundleCache::Remove(name);
  Assets::Mount(bundle->Source());
  loadedBundles[name] = bundle;
}

}  // namespace

Task<> Init() {
  if (catalogue->complete) return {};
  // A fetch that is done while the catalogue is incomplete has failed or found no index, so a new
  // one replaces it.
  if (catalogue->fetching.IsDone()) catalogue->fetching = Fetch(catalogue);
  return catalogue->fetching;
}

// `downloading` is left alone, so later calls still join the downloads that are running.
void Reset() {
  for (const auto& [name, bundle] : std::exchange(loadedBundles, {})) Assets::Unmount(bundle->Source());
  catalogue = std::make_shared<Catalogue>();
}

// The reference belongs to the current catalogue; do not keep it across a `Reset` or a `co_await`.
const BundleIndex& Bundles() {
  return catalogue->bundles;
}

bool BundleNeedsUpdate(const std::string& name) {
  return catalogue->requiredUpdate.contains(name);
}

// For {a, b}, where a needs c and b, the result is a, c, b: b keeps the place where it was first
// met. It uses the catalogue as it stands and fetches nothing.
std::vector<std::string> WithDependencies(const std::vector<std::string>& names) {
  std::vector<std::string> all;
  const auto add = [&](const std::string& name) {
    if (std::ranges::count(all, name) == 0) all.push_back(name);
  };
  for (const std::string& name : names) {
    add(name);
    if (const BundleInfo* bundle = Bundles().Find(name)) {
      std::ranges::for_each(bundle->dependencies, add);
    } else if (catalogue->complete) {
      Log::Error("Bundle {} has not been previously loaded and we cannot gather its dependencies", name);
    } else {
      // The catalogue is asked for again, with the dependencies, when the bundle is needed.
      Log::Warning("Bundle {} has not been previously loaded and we cannot gather its dependencies", name);
    }
  }
  return all;
}

std::optional<std::string> GetStreamingAssetsHash(const std::string& name) {
  return BundleCache::ReadStreamingAssetsFile(name + BundleCache::HASH_SUFFIX);
}

bool CopyFromStreamingAssets(const std::string& name) {
  Log::Info("Copying bundle {} from StreamingAssets", name);
  const std::optional<std::string> bytes = BundleCache::ReadStreamingAssetsFile(name);
  const std::optional<std::string> hash = GetStreamingAssetsHash(name);
  // Saving drops the old digest, so bytes without an installed digest stay unverified and
  // `BringUpToDate` does not accept them as cached.
  if (bytes) BundleCache::SaveAssetBundle(name, *bytes);
  if (!bytes || !hash) {
    Log::Error("Copying from StreamingAssets failed");
    return false;
  }
  BundleCache::MarkVerified(name, *hash);
  // The installed copy counts as current from here on, without a comparison with the index.
  catalogue->requiredUpdate.erase(name);
  return true;
}

Task<> DownloadBundle(std::string name, std::shared_ptr<MyProgress> progress) {
  if (IsBundleLoaded(name)) return {};
  Task<>& download = downloading[name];
  // A finished task is replaced, whether it failed or not; for a current bundle the new one ends
  // at once. While a download runs, a later caller's `progress` is dropped.
  if (download.IsDone()) download = BringUpToDate(name, std::move(progress));
  return download;
}

Task<> DownloadBundles(std::vector<std::string> names) {
  for (const std::string& name : names) co_await DownloadBundle(name);
}

Task<> DownloadBundleAndDependencies(std::string bundle) {
  const std::vector<std::string> dependencies = co_await DependenciesOf(bundle);
  Log::Info("Ensuring bundle '{}' and dependencies are downloaded: [{}]", bundle,
            fmt::join(dependencies, ", "));
  co_await DownloadBundles(dependencies);
  co_await DownloadBundle(bundle);
}

bool IsBundleLoaded(const std::string& name) {
  return loadedBundles.contains(name);
}

// The first round takes the cached copy. If that is damaged, `LoadFromCache` deletes it and the
// second round loads a fresh download; if that fails too, the result is null.
Task<std::shared_ptr<AssetBundle>> GetBundle(std::string name) {
  constexpr int CACHED_COPY_THEN_A_FRESH_ONE = 2;
  for (int copy = 0; copy < CACHED_COPY_THEN_A_FRESH_ONE && !IsBundleLoaded(name); ++copy) {
    co_await DownloadBundle(name);
    // Asked again because another caller may have loaded the bundle during the wait, and it must
    // not be mounted twice.
    if (!IsBundleLoaded(name)) LoadFromCache(name);
  }
  co_return IsBundleLoaded(name) ? loadedBundles.at(name) : nullptr;
}

Task<Template> LoadPrefab(std::string bundle, std::string prefabName, std::shared_ptr<MyProgress> progress) {
  const std::vector<std::string> dependencies = co_await DependenciesOf(bundle);
  Log::Info("Target bundle '{}' dependencies: [{}]", bundle, fmt::join(dependencies, ", "));
  // Each bundle is a step, the template's own the last.
  const auto report = [&, steps = static_cast<float>(dependencies.size() + 1)](size_t done) {
    // With three dependencies there are four steps, reported as 0.25, 0.5, 0.75 and 1.
    if (progress) progress->Report(static_cast<float>(done) / steps);
  };
  for (size_t done = 0; const std::string& dependency : dependencies) {
    // A dependency that does not load still counts as a step; only the target bundle's failure
    // throws.
    co_await GetBundle(dependency);
    report(++done);
  }

  const std::shared_ptr<AssetBundle> loaded = co_await GetBundle(bundle);
  if (!loaded) throw std::runtime_error("Could not load asset bundle " + bundle);
  const Template prefab = loaded->LoadTemplate(prefabName);
  report(dependencies.size() + 1);
  if (!prefab) Log::Error("Bundle {} does not contain prefab {}", bundle, prefabName);
  co_return prefab;
}

void UnloadBundle(const std::string& name, bool includeDependencies) {
  // Taken out before the recursion, so that bundles that depend on each other do not recurse
  // forever. A bundle that is not loaded leaves its dependencies untouched.
  const auto unloaded = loadedBundles.extract(name);
  if (!unloaded) return;
  Log::Info("Unload bundle {}", name);
  Assets::Unmount(unloaded.mapped()->Source());
  if (const BundleInfo* bundle = includeDependencies ? Bundles().Find(name) : nullptr) {
    for (const std::string& dependency : bundle->dependencies) UnloadBundle(dependency, true);
  }
}

}  // namespace game::AssetBundleManager
