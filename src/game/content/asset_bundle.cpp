#include "game/content/asset_bundle.h"

#include "engine/io/file.h"
#include "engine/io/zip_source.h"

namespace game {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  auto source = engine::ZipSource::Open(engine::File::ReadIfExists(file).value_or(""));
  return source ? std::make_shared<AssetBundle>(std::move(source)) : nullptr;
}

std::optional<std::string> AssetBundle::Find(const std::string& fileName) const {
  for (const std::string& path : source->Paths()) {
    if (path == fileName || path.ends_with("/" + fileName)) return path;
  }
  return std::nullopt;
}

}  // namespace game
