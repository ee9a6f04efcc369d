/*
 * Reads templates into shared, unchanging trees and builds objects from them. `LoadFile` expands a
 * file and caches the tree; `Build` makes a detached set of objects in two passes, first the
 * objects and components, then the wiring between them. The two instantiating methods attach the
 * outcome to a parent and settle what is active.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/data/assets.h"
#include "engine/scene/component_type.h"
#include "engine/scene/placement.h"
#include "engine/scene/template_expansion.h"

namespace engine {
namespace {

struct CachedTemplate {
  std::weak_ptr<const AssetSource> source;
  Template contents;
};

std::map<std::string, CachedTemplate> cache;

}  // namespace

struct Template::Unwired {
  Component* component;
  const ComponentType* type;
  const Node* fields;
};

Template Template::Load(const std::string& name) {
  return LoadFile(TemplatePath(name));
}

bool Template::Exists(const std::string& name) {
  return Assets::Exists(TemplatePath(name));
}

Template Template::LoadFile(const std::string& path) {
  const auto source = Assets::SourceOf(path);
  // The check of `source` matters: an expired weak pointer locks to null and would equal a missing
  // source.
  if (const auto cached = cache.find(path);
      cached != cache.end() && source && cached->second.source.lock() == source) {
    return cached->second.contents;
  }
  Node root = Node::Load(path);
  // Names the root object after the file: "scenes/menu.yaml" gives "menu", unless the file sets
  // `name`.
  root.key = std::filesystem::path(path).stem();
  return (cache[path] = {source, Template(ExpandTemplate(root))}).contents;
}

void Template::ForgetUnheld() {
  // A count of one means that the cache is the only holder.
  std::erase_if(cache, [](const auto& entry) { return entry.second.contents.tree.use_count() == 1; });
}

Template Template::FromNode(const Node& node) {
  if (!node.IsScalar()) return Template(ExpandTemplate(node));
  if (!Exists(node.text)) node.Fail("there is no template \"" + node.text + "\"");
  return Load(node.text);
}

Ref<Object> Template::Instantiate(ParentObject parent, bool active) const {
  Object& root = parent.Resolve().AddChild(Build());
  root.active = root.active && active;
  root.RefreshActivity();
  return root;
}

void Template::InstantiateChildren(Object& parent) const {
  const auto root = Build();
  // Held inactive until all children are attached, so none wakes before its siblings are there.
  // The built root itself is thrown away, along with any components on it.
  parent.SetActive(false);
  for (auto& child : std::exchange(root->children, {})) parent.AddChild(std::move(child));
  parent.SetActive(true);
}

// The tree is wired before it has a parent, so names are only ever found inside the template.
std::shared_ptr<Object> Template::Build() const {
  if (!tree) throw std::logic_error("Instantiated an empty template");
  auto root = std::make_shared<Object>();
  root->name = tree->key;
  std::vector<Unwired> unwired;
  BuildObject(*root, *tree, unwired);
  // Waits until the whole tree stands, so a field can refer to an object that comes later in it.
  for (const auto& [component, type, fields] : unwired) type->Wire(*component, *fields);
  return root;
}

void Template::BuildObject(Object& object, const Node& node, std::vector<Unwired>& unwired) {
  ApplyPlacement(object, node);
  object.name = ReadOr(node, "name", object.name);
  object.active = ReadOr(node, "active", true);
  for (const Node& entry : node.Entries()) {
    if (IsRemoved(entry)) continue;
    if (IsChildKey(entry.key)) {
      Object& child = object.AddChild(std::make_shared<Object>());
      child.name = entry.key.substr(1);
      BuildObject(child, entry, unwired);
    } else if (IsComponentKey(entry.key)) {
      const ComponentType& type = ComponentType::Named(entry);
      unwired.push_back({&type.AddTo(object), &type, &entry});
    }
  }
}

}  // namespace engine
