/*
 * Moves a component through its life: `Wake` calls `Awake` at most once, on an active object, and
 * `Refresh` compares the wanted state with `running`, so that `OnEnable` and `OnDisable`
 * alternate.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/updater.h"

namespace engine {

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::SetActive(bool active) {
  Owner().SetActive(active);
}

void Component::DestroyObject() {
  if (owner) owner->Destroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner || !owner->IsActiveInHierarchy()) return {};
  const auto flow = std::move(routine.flow);
  std::erase_if(routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  // Listed before its first step, so a `StopAllRoutines` called during that step covers this
  // routine too.
  routines.emplace_back(flow);
  flow->Resume();
  return RoutineHandle(flow);
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::Wake() {
  if (awake || !owner || !owner->IsActiveInHierarchy()) return;
  awake = true;
  Guarded([this] { Awake(); });
}

void Component::Refresh() {
  const bool shouldRun = awake && enabled && owner && owner->IsActiveInHierarchy();
  if (shouldRun == running) return;
  // Set before the callback, so that a callback which calls `SetEnabled` is compared with the new
  // state.
  running = shouldRun;
  if (running) Updater::Add(*this);
  Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Dispose() {
  if (awake) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
