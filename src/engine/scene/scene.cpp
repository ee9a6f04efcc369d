/*
 * Owns the loaded scenes and carries out requests to load and unload them. `Load` and `Unload`
 * only queue a request and hand back something to wait on; `ApplyChanges` does the work, unloads
 * first, then one step of each load. The lists and queues are shared by the functions here without
 * locking, so they belong to one thread.
 */
#include "engine/scene/scene.h"

#include "engine/scene/template.h"

namespace engine {

Scene::Scene(std::string name) : root(std::make_shared<Object>()) {
  root->name = std::move(name);
  // `Object::WorldMatrix` recognises the hidden root by this pointer.
  root->scene = this;
  root->activeInHierarchy = true;
}

void Scene::Dispose() {
  root->DestroyNow();
  EndLife();
}

namespace Scenes {
namespace {

struct PendingLoad {
  std::string name;
  LoadMode mode;
  std::shared_ptr<SceneLoad> status;
  TaskSource<Ref<Scene>> result;
  Template contents;
};

struct PendingUnload {
  Ref<Scene> scene;
  TaskSource<> result;
};

std::vector<std::shared_ptr<Scene>> loaded;
std::shared_ptr<Scene> persistent;
Ref<Scene> active;
std::vector<PendingLoad> loads;
std::vector<PendingUnload> unloads;
bool changed = false;

void Remove(Ref<Scene> scene) {
  if (!scene) return;
  changed = true;
  scene->Dispose();
  std::erase_if(loaded, [](const auto& other) { return !other->IsAlive(); });
}

void Activate(PendingLoad& load) {
  if (load.mode == LoadMode::Single) {
    // `Loaded` returns a copy, which lets `Remove` shrink the list meanwhile.
    for (const Ref<Scene>& old : Loaded()) Remove(old);
  }
  changed = true;
  const Ref<Scene> scene = loaded.emplace_back(std::make_shared<Scene>(load.name)).get();
  // The exchange gives up the load's hold on the template by the end of this line; otherwise
  // `ForgetUnheld` would keep it.
  std::exchange(load.contents, {}).InstantiateChildren(scene->Root());
  // The scene's file, and what only the scenes before needed, is read again if it is asked for again. A
  // scene loaded beside another, such as a race beside the menu, holds on to as little as one loaded alone.
  Template::ForgetUnheld();
  load.status->progress = 1;
  OnLoaded.Raise(scene, load.mode);
  load.result.Complete(scene);
}

// A load takes two frames: one reads the file, and one builds the objects.
void Advance(PendingLoad& load) {
  try {
    if (!load.contents) {
      load.contents = Template::LoadFile("scenes/" + load.name + ".yaml");
      load.status->progress = SceneLoad::READY;
    } else if (load.status->allowActivation) {
      Activate(load);
    }
  } catch (...) {
    // A failed load counts as finished, so `ApplyChanges` drops it from the queue instead of
    // trying again.
    load.status->progress = 1;
    load.result.Fail(std::current_exception());
  }
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode) {
  const PendingLoad& load =
      loads.emplace_back(PendingLoad{std::move(name), mode, std::make_shared<SceneLoad>()});
  load.status->done = load.result.GetTask();
  return load.status;
}

Task<> Unload(Ref<Scene> scene) {
  return unloads.emplace_back(PendingUnload{scene}).result.GetTask();
}

Ref<Scene> Active() {
  if (active) return active;
  // This is how a `Single` load makes its scene the active one: the others are gone, so it comes
  // first.
  return loaded.empty() ? Persistent() : loaded.front().get();
}

void SetActive(Ref<Scene> scene) {
  active = scene;
}

Ref<Scene> Persistent() {
  // Kept out of `loaded`, so a `Single` load leaves it alone.
  if (!persistent) persistent = std::make_shared<Scene>("Persistent");
  return persistent.get();
}

std::vector<Ref<Scene>> Loaded() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : loaded) scenes.emplace_back(scene.get());
  return scenes;
}

Ref<Scene> Find(std::string_view name) {
  const auto scene = std::ranges::find(loaded, name, &Scene::Name);
  return scene == loaded.end() ? nullptr : scene->get();
}

std::vector<Ref<Component>> AllComponents() {
  auto all = Persistent()->Root().ComponentsBelow();
  for (const auto& scene : loaded)
    std::ranges::move(scene->Root().ComponentsBelow(), std::back_inserter(all));
  return all;
}

void ApplyChanges() {
  // Taking the queue first leaves requests made during the work for the next call.
  for (const PendingUnload& unload : std::exchange(unloads, {})) {
    Remove(unload.scene);
    unload.result.Complete();
  }
  // Waking objects may ask for further loads, which queue up behind these.
  auto current = std::exchange(loads, {});
  for (PendingLoad& load : current) Advance(load);
  std::erase_if(current, [](const PendingLoad& load) { return load.result.IsDone(); });
  // Unfinished loads go back in front of newer requests, which keeps the order of asking.
  loads.insert(loads.begin(), current.begin(), current.end());
}

bool TakeChange() {
  // Reading resets the flag, so only one caller can rely on it.
  return std::exchange(changed, false);
}

void Shutdown() {
  while (!loaded.empty()) Remove(loaded.back().get());
  if (persistent) persistent->Dispose();
  Object::DestroyDoomed();
  persistent = nullptr;
  loads.clear();
  unloads.clear();
  OnLoaded.Clear();
}

}  // namespace Scenes

}  // namespace engine
