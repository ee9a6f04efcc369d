#pragma once

#include <map>
#include <memory>

#include "engine/data/assets.h"

struct zip;

namespace engine {

/// The assets inside a zip archive. It holds the archive's bytes, so the file may change or go.
class ZipSource : public AssetSource {
 public:
  /// Null when the bytes are no archive, or an entry's path would lead outside it.
  static std::shared_ptr<ZipSource> Open(std::string bytes);

  bool Contains(const std::string& path) const override { return entries.contains(path); }
  /// Nothing also for an entry that is damaged or implausibly large.
  std::optional<std::string> Read(const std::string& path) const override;
  std::vector<std::string> Paths() const override;

 private:
  bool ReadDirectory();

  std::string bytes;
  std::shared_ptr<zip> archive;
  /// Each path's index in the archive.
  std::map<std::string, std::uint64_t> entries;
};

}  // namespace engine
