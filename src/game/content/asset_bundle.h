#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/assets.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace game {

/// A loaded content bundle. While the bundle manager has it mounted, its assets load by their paths like
/// packed ones.
class AssetBundle {
 public:
  /// Null when the file is missing or is no bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);

  explicit AssetBundle(std::shared_ptr<const engine::AssetSource> source) : source(std::move(source)) {}

  const std::shared_ptr<const engine::AssetSource>& Source() const { return source; }

  // Both take the end of an asset's path, without its extension: "flag", or "larchmere/flag". They give an
  // empty asset when the bundle has no such.
  engine::Sprite LoadSprite(const std::string& name) const;
  engine::Template LoadTemplate(const std::string& name) const;

 private:
  /// The name by which the engine knows the first matching asset below `folder`.
  std::optional<std::string> FullName(const std::string& folder, const std::string& name,
                                      const std::string& extension) const;

  std::shared_ptr<const engine::AssetSource> source;
};

}  // namespace game
