/*
 * Fetches the index, the manifest and single bundles from the content server and checks them
 * before others use them. The index and the manifest are parsed into maps, with names checked as
 * they are read from the index. A bundle is downloaded straight into the cache and compared with
 * the digest that the server publishes beside it, but marking it as verified is left to the
 * caller.
 */
#include "game/content/bundle_server.h"

#include "engine/async/background.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/net/http.h"
#include "game/content/asset_bundle.h"
#include "game/content/bundle_cache.h"
#include "game/content/resumable_file_download.h"
#include "game/core/game_config.h"
#include "game/prelude.h"

namespace game::BundleServer {
namespace {

constexpr const char* GLOBAL_BUNDLE_NAME = "Android";
constexpr const char* MANIFEST_FILE = "manifest.json";
constexpr int OK = 200;

struct AllBundlesInfo {
  std::vector<BundleInfo> bundleInfo;

  RECORD(bundleInfo)
};

/// Makes an address unique, so that no cache on the way answers it.
std::string CacheBreaker() {
  return fmt::format("?{}", WallClock::UnixSeconds());
}

Task<std::string> ComputeHash(std::filesystem::path file) {
  // The path is copied into the task, which may outlive this call.
  return RunInBackground([file] { return Md5Hex(File::Read(file)); });
}

void LogHashFailure(const std::string& name, const HttpResponse& response) {
  Log::Error("Downloading bundle {} hash failed: error: {}\nisNetworkError: {}\nisHttpError: {} ", name,
             response.error, response.IsNetworkError() ? "True" : "False",
             response.IsHttpError() ? "True" : "False");
}

}  // namespace

BundleIndex ReadIndex(std::string_view json) {
  BundleIndex index;
  for (const BundleInfo& bundle : FromJson<AllBundlesInfo>(JsonValue::Parse(json)).bundleInfo) {
    BundleCache::RequireValidName(bundle.name);
    // A second entry would otherwise silently replace the first.
    if (index.contains(bundle.name)) throw std::runtime_error("The index lists " + bundle.name + " twice");
    index[bundle.name] = bundle;
  }
  return index;
}

// A null bundle and one without the manifest file end in the same error. Only the dependencies are
// taken from each entry.
BundleManifest ReadManifest(const std::shared_ptr<AssetBundle>& bundle) {
  const std::optional<std::string> json = bundle ? bundle->Source()->Read(MANIFEST_FILE) : std::nullopt;
  if (!json) throw std::runtime_error("The manifest bundle holds no manifest");
  BundleManifest manifest;
  for (const auto& [name, entry] : JsonValue::Parse(*json)["bundles"].Members()) {
    manifest[name] = FromJson<BundleInfo>(entry).dependencies;
  }
  return manifest;
}

std::string UrlOf(const std::string& name) {
  return Config().BundleFolderUrl() + Http::EscapePath(name);
}

Task<std::optional<BundleIndex>> FetchIndex() {
  const HttpResponse response = co_await Http::Get(UrlOf("bundleinfo.php") + CacheBreaker(),
                                                   {{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}});
  // Any status but 200 gives no index, whereas a malformed body throws.
  if (response.status == OK && response.Succeeded()) co_return ReadIndex(response.body);
  // It is asked for again when a bundle is needed.
  Log::Error("Getting bundleinfo.php returned {}: {}", response.status, response.error);
  co_return std::nullopt;
}

Task<BundleManifest> FetchManifest() {
  const HttpResponse response = co_await Http::Get(UrlOf(GLOBAL_BUNDLE_NAME));
  if (!response.Succeeded())
    throw std::runtime_error("Getting the bundle manifest failed: " + response.error);
  // `AssetBundle` loads from a path, so the answer goes to disk first. It gets no digest there.
  BundleCache::SaveAssetBundle(GLOBAL_BUNDLE_NAME, response.body);
  co_return ReadManifest(AssetBundle::LoadFromFile(BundleCache::PathOf(GLOBAL_BUNDLE_NAME)));
}

Task<std::optional<std::string>> FetchBundle(std::string name, std::shared_ptr<MyProgress> progress) {
  const std::filesystem::path file = BundleCache::PathOf(name);
  const std::string query = CacheBreaker();
  ResumableFileDownload::Options options;
  // The bound pointer keeps `progress` alive for as long as the transfer may report.
  if (progress) options.onProgress = std::bind_front(&MyProgress::Report, progress);
  if (!co_await ResumableFileDownload::DownloadFile(UrlOf(name) + query, file, options))
    co_return std::nullopt;

  const std::string hash = co_await ComputeHash(file);
  const HttpResponse published = co_await Http::Get(UrlOf(name + BundleCache::HASH_SUFFIX) + query);
  // The file stays. If it has 1000 bytes, the next attempt asks for "bytes=1000-", learns from a
  // 416 answer that nothing is missing, and only the digest is fetched again.
  if (!published.Succeeded()) {
    LogHashFailure(name, published);
    co_return std::nullopt;
  }
  // An exact comparison: even a trailing newline in the published digest is a mismatch.
  if (published.body == hash) co_return hash;
  // A full but wrong file would leave nothing to resume, so the next attempt must start from zero.
  BundleCache::Remove(name);
  co_return std::nullopt;
}

}  // namespace game::BundleServer
