/*
 * Keeps the active holds in the order in which they were enabled, and steps the components at and
 * below a hold through update, animation and late update.
 */
#include "engine/scene/frame_hold.h"

#include "engine/core/log.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

std::vector<Ref<FrameHold>> holds;

}  // namespace

DESCRIBE(FrameHold) {}

Ref<FrameHold> FrameHold::Current() {
  return holds.empty() ? nullptr : holds.back();
}

void FrameHold::OnEnable() {
  holds.emplace_back(this);
}

void FrameHold::OnDisable() {
  std::erase_if(holds, [this](const Ref<FrameHold>& hold) { return !hold || hold.Get() == this; });
}

void FrameHold::UpdateSheet() const {
  for (const auto phase : {&Component::Update, &Component::Animate, &Component::LateUpdate}) {
    // Gathered anew for each phase and tested again before each call, because a callback may add,
    // disable or destroy components.
    for (const Ref<Component>& component : Owner().ComponentsBelow()) {
      if (component && component->IsActiveAndEnabled()) Guarded([&] { (*component.*phase)(); });
    }
  }
}

}  // namespace engine
