/*
 * Keeps the object tree and carries out changes to it. A parent owns its children and components
 * through shared pointers, while a child points back plainly. Changes of place or activity end in
 * `RefreshActivity`, which updates the cached activity down the tree and then wakes and refreshes
 * the affected components. `Destroy` only marks an object and queues it; `DestroyDoomed` later
 * deactivates, disposes of and detaches it.
 */
#include "engine/scene/object.h"

#include <deque>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

std::vector<Ref<Object>> doomedObjects;

}  // namespace

Object& ParentObject::Resolve() const {
  return object ? *object : Scenes::Active()->Root();
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  Object& object = (parent ? *parent : Scenes::Active()->Root()).AddChild(std::make_shared<Object>());
  object.name = std::move(name);
  object.RefreshActivity();
  return object;
}

void Object::SetActive(bool value) {
  if (active == value) return;
  active = value;
  RefreshActivity();
}

void Object::Destroy() {
  if (!std::exchange(doomed, true)) doomedObjects.emplace_back(this);
}

void Object::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

void Object::KeepAcrossScenes() {
  SetParent(Scenes::Persistent()->Root());
}

Ref<Object> Object::Parent() const {
  // Only a scene's hidden root has `scene` set, so an object directly below it reports no parent.
  return parent && !parent->scene ? parent : nullptr;
}

void Object::SetParent(Ref<Object> newParent) {
  Object& target = newParent ? *newParent : Scenes::Active()->Root();
  if (&target == parent) return;
  // Tested before detaching, so a refused move leaves the tree as it was.
  if (target.IsInside(*this)) throw std::logic_error("Cannot put " + Path() + " inside itself");
  target.AddChild(Detach());
  RefreshActivity();
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> living;
  for (const auto& child : children) {
    if (!child->doomed) living.emplace_back(child.get());
  }
  return living;
}

int Object::SiblingIndex() const {
  int index = 0;
  for (const auto& sibling : parent->children) {
    if (sibling.get() == this) break;
    if (!sibling->doomed) ++index;
  }
  return index;
}

void Object::SetSiblingIndex(int index) {
  Object& holder = *parent;
  // `Detach` clears `parent` and removes the owning pointer from the list, so both are kept here
  // until the object is back in place.
  auto self = Detach();
  auto place = holder.children.begin();
  // Only living siblings count. With A, a doomed B and C, index 1 steps past A and inserts before
  // B, and `SiblingIndex` then gives 1.
  for (; place != holder.children.end() && index > 0; ++place) index -= (*place)->doomed ? 0 : 1;
  holder.children.insert(place, std::move(self));
  parent = &holder;
}

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // Walks level by level, so the nearest match wins. For "A/B", an A with no B anywhere below it
  // does not end the search: the walk goes on to other objects named A.
  for (std::deque<const Object*> pending{this}; !pending.empty(); pending.pop_front()) {
    for (const auto& child : pending.front()->children) {
      if (child->doomed) continue;
      if (EqualsIgnoringCase(child->name, path.substr(0, slash))) {
        if (slash == std::string_view::npos) return child.get();
        if (Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
      }
      pending.push_back(child.get());
    }
  }
  return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string Object::Path() const {
  return Parent() ? parent->Path() + "/" + name : name;
}

Ref<Scene> Object::GetScene() const {
  return parent ? parent->GetScene() : scene;
}

std::vector<Ref<Component>> Object::ComponentsBelow() const {
  std::vector<Ref<Component>> all;
  CollectComponents(all, /*withDoomed=*/false);
  return all;
}

void Object::CollectComponents(std::vector<Ref<Component>>& all, bool withDoomed) const {
  for (const auto& component : components) all.emplace_back(component.get());
  for (const auto& child : children) {
    if (withDoomed || !child->doomed) child->CollectComponents(all, withDoomed);
  }
}

void Object::Attach(std::shared_ptr<Component> component, unsigned phases) {
  // `Wake` and `Refresh` do nothing without an owner, so it is set first. The component is also
  // listed before it wakes, so `Awake` can already find it through the object.
  component->owner = this;
  component->phases = phases;
  components.push_back(component);
  component->Wake();
  component->Refresh();
}

Object& Object::AddChild(std::shared_ptr<Object> child) {
  child->parent = this;
  return *children.emplace_back(std::move(child));
}

std::shared_ptr<Object> Object::Detach() {
  auto self = std::static_pointer_cast<Object>(shared_from_this());
  if (parent) std::erase(std::exchange(parent, nullptr)->children, self);
  return self;
}

void Object::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  SpreadActivity(parent ? parent->activeInHierarchy : scene != nullptr, changed);
  // Two passes, so that every affected component has woken before the first `OnEnable` runs.
  for (const auto& component : changed) component->Wake();
  for (const auto& component : changed) component->Refresh();
}

void Object::SpreadActivity(bool parentActive, std::vector<Ref<Component>>& changed) {
  // What lies below depends on the parents only through this value, so an unchanged value ends the
  // walk. An inactive child under a parent that turns active stays as it is, with its whole
  // subtree.
  if (activeInHierarchy == (parentActive && active)) return;
  activeInHierarchy = !activeInHierarchy;
  for (const auto& component : components) {
    if (!activeInHierarchy) component->StopAllRoutines();
    changed.emplace_back(component.get());
  }
  for (const auto& child : children) child->SpreadActivity(activeInHierarchy, changed);
}

void Object::DestroyDoomed() {
  // Being destroyed can doom more objects.
  while (!doomedObjects.empty()) {
    for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
      // An object may already have ended along with an ancestor from the same batch.
      if (object) object->DestroyNow();
    }
  }
}

void Object::DestroyNow() {
  // Deactivating first makes `OnDisable` come before `OnDestroy`.
  SetActive(false);
  std::vector<Ref<Component>> all;
  // Doomed descendants are included because they end here too, and their components must still get
  // `OnDestroy`.
  CollectComponents(all, /*withDoomed=*/true);
  for (const auto& component : all) component->Dispose();
  // The parent's pointer may have been the last owner, so this one keeps the object alive until
  // `EndLifeBelow` returns.
  const auto self = Detach();
  EndLifeBelow();
}

void Object::EndLifeBelow() {
  EndLife();
  for (const auto& component : components) component->EndLife();
  for (const auto& child : children) child->EndLifeBelow();
  components.clear();
  children.clear();
  parent = nullptr;
}

}  // namespace engine
