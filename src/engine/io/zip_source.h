#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/data/assets.h"

struct zip;
struct zip_source;

namespace engine {

/// The assets inside a zip archive.
class ZipSource : public AssetSource {
 public:
  /// Null when the bytes are no archive, or an entry's path would lead outside it.
  static std::shared_ptr<ZipSource> Open(std::string bytes);
  /// The same for a file, which is read entry by entry as assets are asked for rather than held in memory. It
  /// stays open, so a file that is replaced or removed meanwhile goes on being read as it was.
  static std::shared_ptr<ZipSource> OpenFile(const std::filesystem::path& file);

  bool Contains(const std::string& path) const override { return entries.contains(path); }
  /// Nothing also for an entry that is damaged or implausibly large.
  std::optional<std::string> Read(const std::string& path) const override;
  std::vector<std::string> Paths() const override;

 private:
  /// Takes `from`, and frees it when there is no archive in it.
  bool ReadDirectory(zip_source* from);

  std::string bytes;
  std::shared_ptr<zip> archive;
  /// Each path's index in the archive.
  std::map<std::string, std::uint64_t> entries;
};

}  // namespace engine
