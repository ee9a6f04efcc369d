#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/ordered_map.h"
#include "engine/core/record.h"
#include "game/content/my_progress.h"

namespace game {

class AssetBundle;

/// One entry of the content server's index.
struct BundleInfo {
  std::string name;
  /// MD5 of the file, in lower-case hexadecimal.
  std::string hash;
  /// Bytes.
  int size = 0;
  std::vector<std::string> dependencies;

  RECORD(name, hash, size, dependencies)
};

using BundleIndex = engine::OrderedMap<std::string, BundleInfo>;

/// Every bundle with all that it needs, directly or not.
using BundleManifest = engine::OrderedMap<std::string, std::vector<std::string>>;

/// The requests to the content server's bundle folder.
namespace BundleServer {

std::string UrlOf(const std::string& name);

// The readers of the server's files. They throw on anything malformed, or on a name that is no plain file
// name.
BundleIndex ReadIndex(std::string_view json);
BundleManifest ReadManifest(const std::shared_ptr<AssetBundle>& bundle);

/// Nothing, after an error line, when the server does not deliver it. Fails when it is malformed.
engine::Task<std::optional<BundleIndex>> FetchIndex();

/// Fails when it cannot be fetched or read.
engine::Task<BundleManifest> FetchManifest();

/// One attempt to complete a bundle in the cache. Gives its digest when the file matches the server's.
engine::Task<std::optional<std::string>> FetchBundle(std::string name, std::shared_ptr<MyProgress> progress);

}  // namespace BundleServer
}  // namespace game
