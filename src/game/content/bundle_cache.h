#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The bundle files on this device. A bundle counts as complete and verified exactly when its digest lies
/// beside it. Names come from the server, so every function throws on one that is not a plain file name.
namespace game::BundleCache {

constexpr const char* HASH_SUFFIX = ".hash";

void RequireValidName(const std::string& name);

std::filesystem::path PathOf(const std::string& name);

/// The digest of a verified bundle; nothing for one that is missing or partial.
std::optional<std::string> GetHash(const std::string& name);

/// Whether the file still has the digest that it was verified with.
bool IsIntact(const std::string& name);

/// Stores a bundle, unverified.
void SaveAssetBundle(const std::string& name, std::string_view bytes);
void MarkVerified(const std::string& name, std::string_view hash);
void Remove(const std::string& name);
/// Prepares a download: only an unfinished one is worth continuing.
void KeepOnlyIfPartial(const std::string& name);

/// A file that was installed with the game, in "StreamingAssets".
std::optional<std::string> ReadStreamingAssetsFile(const std::string& fileName);

}  // namespace game::BundleCache
