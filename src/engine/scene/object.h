#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/updater.h"

namespace engine {

class Scene;

/// How an object's rectangle follows its parent's. Anchors and the pivot are fractions, y up.
/// The default fills the parent, which in the world has no extent.
struct RectTransform {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  /// The point of the rectangle that `Object::position` places, and that it turns and scales about.
  Vec2 pivot{0.5f, 0.5f};
  /// Added to the distance between the anchors; so the size itself where they coincide.
  Vec2 sizeDelta{0, 0};
};

/// A node of a scene: a name, a place, children and components.
class Object final : public Entity {
 public:
  /// A new, active object under `parent`, or at the top of the active scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);

  std::string name;
  /// From the anchors to the pivot. In the world, simply the position in the parent's space.
  Vec3 position{0, 0, 0};
  /// Added to `position` but ignored by layouts, so that an animation can slide whatever they place.
  Vec3 offset{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
  RectTransform rect;

  // Activity and life.

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  /// Destroys the object and all below it at the end of the frame. It is no longer laid out, drawn or hit.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return doomed; }
  /// Active and not doomed: what layout, drawing and hit tests ask of each child.
  bool IsPresent() const { return activeInHierarchy && !doomed; }
  /// Moves the object to the top of a scene that is never unloaded.
  void KeepAcrossScenes();

  // Hierarchy.

  /// Empty at the top of a scene.
  Ref<Object> Parent() const;
  /// Keeps the local place. An empty parent means the top of the active scene.
  void SetParent(Ref<Object> newParent);
  /// A snapshot that leaves doomed children out.
  std::vector<Ref<Object>> Children() const;
  /// Every child, for walks that change nothing.
  std::span<const std::shared_ptr<Object>> ChildSpan() const { return children; }
  int SiblingIndex() const;
  /// Later siblings are drawn on top. Any index past the end means last.
  void SetSiblingIndex(int index);
  /// The nearest descendant of that name, whatever its case; "A/B" finds B below A.
  Ref<Object> Find(std::string_view path) const;
  /// True also for the object itself.
  bool IsInside(const Object& ancestor) const;
  /// The names from the top of the scene down, joined by "/".
  std::string Path() const;
  Ref<Scene> GetScene() const;

  // Geometry. For the interface, world space is the canvas, with the origin at its centre.

  Vec2 Size() const { return LocalRect().Size(); }
  /// Changes `rect.sizeDelta` so that the size becomes `size`.
  void SetSize(Vec2 size);
  /// The rectangle in the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// The bounds of the rectangle in world space.
  Rect WorldRect() const;
  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const { return WorldMatrix()[3]; }
  void SetWorldPosition(Vec3 target);
  Quat WorldRotation() const;
  void SetWorldRotation(Quat target);
  Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 ToLocal(Vec3 world) const { return glm::inverse(WorldMatrix()) * Vec4(world, 1); }
  // For walks from the top down, which already know the parent's `LocalRect`.
  Rect LocalRect(const Rect& parentRect) const;
  Mat4 LocalMatrix(const Rect& parentRect) const;

  // Components. `T` may be any base class or interface. Searches include inactive objects.

  /// On an active object the component wakes inside this call.
  template <class T>
  Ref<T> Add() {
    const auto component = std::make_shared<T>();
    Attach(component, Updater::PhasesOf<T>());
    return component.get();
  }

  template <class T>
  T* TryGet() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> Get() const {
    return TryGet<T>();
  }

  /// On this object or below it, depth first.
  template <class T>
  Ref<T> GetInChildren() const {
    if (T* own = TryGet<T>()) return own;
    for (const auto& child : children) {
      if (Ref<T> found = child->doomed ? nullptr : child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> all;
    for (const Ref<Component>& component : ComponentsBelow()) {
      if (Ref<T> found = component.As<T>()) all.push_back(found);
    }
    return all;
  }

  /// On this object or above it.
  template <class T>
  Ref<T> GetInParents() const {
    if (T* own = TryGet<T>()) return own;
    return parent ? parent->GetInParents<T>() : nullptr;
  }

  std::span<const std::shared_ptr<Component>> Components() const { return components; }
  /// Those of this object and its descendants that are not doomed, depth first.
  std::vector<Ref<Component>> ComponentsBelow() const;

  /// For the engine's loop.
  static void DestroyDoomed();

 private:
  friend class Scene;
  friend class Template;

  void Attach(std::shared_ptr<Component> component, unsigned phases);
  /// A child that stays asleep until `RefreshActivity`.
  Object& AddChild(std::shared_ptr<Object> child);
  std::shared_ptr<Object> Detach();
  void RefreshActivity();
  void SpreadActivity(bool parentActive, std::vector<Ref<Component>>& changed);
  void CollectComponents(std::vector<Ref<Component>>& all, bool withDoomed) const;
  void DestroyNow();
  void EndLifeBelow();
  Rect ParentRect() const;

  Object* parent = nullptr;
  /// Set on the hidden object that holds a scene's top-level objects.
  Scene* scene = nullptr;
  std::vector<std::shared_ptr<Object>> children;
  std::vector<std::shared_ptr<Component>> components;
  bool active = true;
  bool activeInHierarchy = false;
  bool doomed = false;
};

/// Where a new object goes: under an object, under a component's object, or with none at the top of the
/// active scene. A reference that is empty or dead throws.
class ParentObject {
 public:
  ParentObject() = default;
  ParentObject(Object& object) : object(&object) {}
  ParentObject(const Component& component) : object(&component.Owner()) {}
  template <class T>
  ParentObject(const Ref<T>& target) : ParentObject(*target) {}

  Object& Resolve() const;

 private:
  Object* object = nullptr;
};

template <class T>
Ref<T> Component::Get() const {
  return Owner().template Get<T>();
}

template <class T>
Ref<T> Component::GetInChildren() const {
  return Owner().template GetInChildren<T>();
}

template <class T>
Ref<T> Component::GetInParents() const {
  return Owner().template GetInParents<T>();
}

}  // namespace engine
