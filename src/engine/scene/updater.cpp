/*
 * Calls components back phase by phase. `Add` files a component under the phases it asks for, and
 * `Run` starts the newcomers before it calls anything.
 */
#include "engine/scene/updater.h"

#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {

// Indexed by `Phase` and matched by the bits of `phases`: 0b1010 asks for `Update` and
// `LateUpdate`.
constexpr std::array CALLBACKS{&Component::FixedUpdate, &Component::Update, &Component::Animate,
                               &Component::LateUpdate};

std::array<std::vector<Ref<Component>>, Updater::PHASE_COUNT> lists;
std::vector<Ref<Component>> newcomers;

}  // namespace

void Updater::Add(Component& component) {
  if (!component.started) newcomers.emplace_back(component);
  if (std::exchange(component.listed, true)) return;
  for (size_t phase = 0; phase < lists.size(); ++phase) {
    if (component.phases & 1u << phase) lists[phase].emplace_back(component);
  }
}

void Updater::Run(Phase phase) {
  StartNewcomers();
  auto& list = lists[phase];
  std::erase_if(list, [](const Ref<Component>& component) { return !component; });
  // By index, because callbacks enable further components.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->running && component->started) {
      Guarded([&] { (component->*CALLBACKS[phase])(); });
    }
  }
}

void Updater::StartNewcomers() {
  // Starting one may add others; they start in this same pass.
  while (!newcomers.empty()) {
    for (const Ref<Component>& component : std::exchange(newcomers, {})) {
      // One that is not running is dropped here and has to be added again to start.
      if (!component || !component->running || component->started) continue;
      component->started = true;
      Guarded([&] { component->Start(); });
    }
  }
}

void Updater::Clear() {
  lists = {};
  newcomers.clear();
}

}  // namespace engine
