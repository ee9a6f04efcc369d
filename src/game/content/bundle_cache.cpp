/*
 * Stores each bundle as a file with its digest in a second file beside it. The order of the writes
 * carries the meaning: the old digest goes before the bytes change, and a new one is written only
 * by `MarkVerified`, so an interruption leaves a file that counts as partial.
 */
#include "game/content/bundle_cache.h"

#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "game/core/data_manipulator.h"

namespace game::BundleCache {
namespace {

namespace fs = std::filesystem;

fs::path HashPathOf(const std::string& name) {
  // `+=` appends without a separator: "track" becomes "track.hash", where `/` would make a folder
  // of it.
  return PathOf(name) += HASH_SUFFIX;
}

}  // namespace

void RequireValidName(const std::string& name) {
  if (!engine::File::IsPlainName(name))
    throw std::invalid_argument(fmt::format("'{}' is no bundle name", name));
}

fs::path PathOf(const std::string& name) {
  RequireValidName(name);
  return DataManipulator::GetDataPath() / "AssetData" / name;
}

std::optional<std::string> GetHash(const std::string& name) {
  // A digest whose bundle file is gone counts for nothing.
  return fs::exists(PathOf(name)) ? engine::File::ReadIfExists(HashPathOf(name)) : std::nullopt;
}

bool IsIntact(const std::string& name) {
  const std::optional<std::string> hash = GetHash(name);
  return hash && *hash == engine::Md5Hex(engine::File::Read(PathOf(name)));
}

void SaveAssetBundle(const std::string& name, std::string_view bytes) {
  engine::Log::Info("Writing bundle '{}' to disk", name);
  fs::remove(HashPathOf(name));
  engine::File::Write(PathOf(name), bytes);
}

void MarkVerified(const std::string& name, std::string_view hash) {
  engine::File::Write(HashPathOf(name), hash);
}

void Remove(const std::string& name) {
  // Digest first: a stop between the two lines leaves an unverified file.
  fs::remove(HashPathOf(name));
  fs::remove(PathOf(name));
}

void KeepOnlyIfPartial(const std::string& name) {
  if (fs::exists(HashPathOf(name))) Remove(name);
}

std::optional<std::string> ReadStreamingAssetsFile(const std::string& fileName) {
  RequireValidName(fileName);
  return engine::File::ReadIfExists(engine::Assets::InstallFolder() / "StreamingAssets" / fileName);
}

}  // namespace game::BundleCache
