/*
 * Turns a mesh name or an inline node into a shared, immutable mesh with its radius. Loading by
 * name first tries a cache of weak references, then reads the file, which may load further meshes
 * by name.
 */
#include "engine/render/mesh/mesh_asset.h"

#include <map>
#include <set>

#include "engine/core/scope_exit.h"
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
  // Counting starts at 1, so 0 stays the id of a mesh that never became an asset.
  built.id = ++lastId;
  mesh = std::make_shared<const Mesh>(std::move(built));
}

MeshAsset MeshAsset::Load(const std::string& name) {
  // Kept while something shows them, so that a race's scenery leaves with the race.
  struct Loaded {
    std::weak_ptr<const Mesh> mesh;
    float radius;
  };
  static std::map<std::string, Loaded, std::less<>> loaded;
  static std::set<std::string, std::less<>> loading;
  if (const auto found = loaded.find(name); found != loaded.end()) {
    if (std::shared_ptr<const Mesh> mesh = found->second.mesh.lock()) {
      // Filled by hand, so that the shared mesh keeps its id and its radius is not measured again.
      MeshAsset shared;
      shared.mesh = std::move(mesh);
      shared.radius = found->second.radius;
      return shared;
    }
  }
  // If a uses b and b uses a, the second request for a finds its name still here and throws
  // instead of recursing for ever.
  if (!loading.insert(name).second) throw DataError(PathOf(name) + " contains itself");
  const ScopeExit doneLoading([&] { loading.erase(name); });
  MeshAsset asset(ReadMesh(LoadThemed(PathOf(name))));
  loaded[name] = {asset.mesh, asset.radius};
  return asset;
}

MeshAsset MeshAsset::FromNode(const Node& node) {
  if (node.IsMap()) return MeshAsset(ReadMesh(node));
  if (!Assets::Exists(PathOf(node.Text()))) node.Fail("there is no mesh \"" + node.text + "\"");
  return Load(node.text);
}

}  // namespace engine
