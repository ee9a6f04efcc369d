/*
 * Serves assets from a map in memory, so that a test needs no files on disk. Mount wraps the map
 * in a shared source and hands it to Assets.
 */
#pragma once

#include <map>

#include "engine/data/assets.h"

namespace engine {

/// Assets written in the test, by path.
class MemoryAssets : public AssetSource {
 public:
  using Files = std::map<std::string, std::string>;

  explicit MemoryAssets(Files files) : files(std::move(files)) {}
  static void Mount(Files files) { Assets::Mount(std::make_shared<MemoryAssets>(std::move(files))); }

  bool Contains(const std::string& path) const override { return files.contains(path); }
  // An unknown path throws std::out_of_range and does not give an empty optional, so Contains has
  // to be asked first.
  std::optional<std::string> Read(const std::string& path) const override { return files.at(path); }
  std::vector<std::string> Paths() const override {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : files) paths.push_back(path);
    return paths;
  }

 private:
  Files files;
};

}  // namespace engine
