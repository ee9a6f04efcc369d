#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

/// Objects that are loaded and unloaded together, from assets/scenes/<name>.yaml.
class Scene final : public Entity {
 public:
  explicit Scene(std::string name);

  const std::string& Name() const { return root->name; }
  /// The hidden object whose children are the scene's top-level objects. Searches start here.
  Object& Root() const { return *root; }
  /// Destroys the scene's objects at once. Only between frames.
  void Dispose();

 private:
  std::shared_ptr<Object> root;
};

enum class LoadMode { Single, Additive };

/// A scene on its way in.
struct SceneLoad {
  /// The progress at which a load waits for `allowActivation`.
  static constexpr float READY = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  /// Ends once the scene's objects have woken, or fails when its file is broken.
  Task<Ref<Scene>> done;
};

namespace Scenes {

/// Raised when a scene's objects have woken, before they start.
inline Event<Ref<Scene>, LoadMode> OnLoaded;

/// Loads the scene at the start of a later frame. `Single` unloads every other and makes it the active one.
std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);
/// Unloads the scene at the start of the next frame.
Task<> Unload(Ref<Scene> scene);

/// The scene that takes new objects without a parent.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
/// The scene of the objects that are kept across scenes.
Ref<Scene> Persistent();
/// In order of loading, without the persistent one.
std::vector<Ref<Scene>> Loaded();
/// The earliest loaded scene of that name.
Ref<Scene> Find(std::string_view name);

/// The components of every scene, the persistent one first.
std::vector<Ref<Component>> AllComponents();

/// Every `T` on an active object. This walks everything: keep the answer rather than asking each frame.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all;
  for (const Ref<Component>& component : AllComponents()) {
    if (Ref<T> found = component.As<T>(); found && component->Owner().IsActiveInHierarchy())
      all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> FindFirst() {
  const auto all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

// For the engine's loop.
void ApplyChanges();
/// Whether a scene has come or gone since the last call; for the renderer.
bool TakeChange();
void Shutdown();

}  // namespace Scenes

}  // namespace engine
