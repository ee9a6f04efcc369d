#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/assets.h"

namespace game {

/// A loaded content bundle. While the bundle manager has it mounted, its assets load by their paths like
/// packed ones.
class AssetBundle {
 public:
  /// Null when the file is missing or is no bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);

  explicit AssetBundle(std::shared_ptr<const engine::AssetSource> source) : source(std::move(source)) {}

  const std::shared_ptr<const engine::AssetSource>& Source() const { return source; }

  /// The path of the first asset whose path ends in `fileName`, in whichever folder.
  std::optional<std::string> Find(const std::string& fileName) const;

 private:
  std::shared_ptr<const engine::AssetSource> source;
};

}  // namespace game
