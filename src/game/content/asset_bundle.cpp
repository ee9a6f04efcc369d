/*
 * Opens a bundle from a zip file and finds its sprites and templates by the end of their path. The
 * bundle only works out an asset's full name; the engine's own Load then fetches it by that name.
 */
#include "game/content/asset_bundle.h"

#include "engine/io/zip_source.h"

namespace game {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  auto source = engine::ZipSource::OpenFile(file);
  return source ? std::make_shared<AssetBundle>(std::move(source)) : nullptr;
}

engine::Sprite AssetBundle::LoadSprite(const std::string& name) const {
  const std::optional<std::string> fullName = FullName("art/", name, ".png");
  return fullName ? engine::Sprite::Load(*fullName) : engine::Sprite();
}

engine::Template AssetBundle::LoadTemplate(const std::string& name) const {
  const std::optional<std::string> fullName = FullName("templates/", name, ".yaml");
  return fullName ? engine::Template::Load(*fullName) : engine::Template();
}

std::optional<std::string> AssetBundle::FullName(const std::string& folder, const std::string& name,
                                                 const std::string& extension) const {
  for (const std::string& path : source->Paths()) {
    // The slash makes the match start at a whole path part, so "flag" does not find "bigflag.png".
    // With several matches the first in the order of Paths() wins.
    if (!path.starts_with(folder) || !path.ends_with("/" + name + extension)) continue;
    // "art/larchmere/flag.png" becomes "larchmere/flag".
    return path.substr(folder.size(), path.size() - folder.size() - extension.size());
  }
  return std::nullopt;
}

}  // namespace game
