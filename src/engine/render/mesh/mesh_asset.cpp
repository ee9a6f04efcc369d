#include "engine/render/mesh/mesh_asset.h"

#include "engine/data/assets.h"
#include "engine/data/read.h"
#include "engine/render/mesh/mesh_reader.h"

namespace engine {
namespace {

std::string PathOf(const std::string& name) {
  return "meshes/" + name + ".yaml";
}

}  // namespace

MeshAsset::MeshAsset(Mesh built) : radius(built.Radius()) {
  static size_t lastId = 0;
  built.id = ++lastId;
  mesh = std::make_shared<const Mesh>(std::move(built));
}

MeshAsset MeshAsset::Load(const std::string& name) {
  static std::map<std::string, MeshAsset> loaded;
  const auto [entry, isNew] = loaded.try_emplace(name);
  if (!isNew && !entry->second) throw DataError(PathOf(name) + " contains itself");
  try {
    if (isNew) entry->second = MeshAsset(ReadMesh(LoadThemed(PathOf(name))));
  } catch (const DataError&) {
    loaded.erase(entry);
    throw;
  }
  return entry->second;
}

MeshAsset MeshAsset::FromNode(const Node& node) {
  if (node.IsMap()) return MeshAsset(ReadMesh(node));
  if (!Assets::Exists(PathOf(node.Text()))) node.Fail("there is no mesh \"" + node.text + "\"");
  return Load(node.text);
}

}  // namespace engine
