#include "game/race/gates/gate_tracker.h"

#include "engine/render/world/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "game/race/game_events.h"

namespace game {
namespace {

/// The share of the view, on each side, in which a target still counts as out of sight.
constexpr float VIEW_MARGIN = 0.15f;
constexpr float FARTHEST_ARROW = 4;
/// The share of the way to a target at which the arrow is back at its nearest.
constexpr float ARRIVAL = 0.1f;

}  // namespace

DESCRIBE(TrackableObject) {
  FIELDS(pointBetweenTwoObjects, insidePosition, positionOffset);
}

DESCRIBE(GateTracker) {
  FIELDS(trackerImage, sceneCamera);
}

Vec3 TrackableObject::CalculatePosition() const {
  const auto children = Owner().ChildSpan();
  if (!pointBetweenTwoObjects || children.size() < 2) return Owner().WorldPosition();
  return Lerp(children[0]->WorldPosition(), children[1]->WorldPosition(), insidePosition);
}

void GateTracker::Start() {
  trackerPosition = trackerImage->position;
  // The pointer may be switched on before the gates are built, or long after.
  GameEvents::OnStart.Add(this, &GateTracker::CollectTargets);
  CollectTargets();
}

void GateTracker::CollectTargets() {
  targets.clear();
  for (const auto& target : Owner().GetScene()->Root().GetAllInChildren<TrackableObject>()) {
    const Vec3 position = target->CalculatePosition();
    targets.push_back({position, position + target->positionOffset});
  }
  std::ranges::stable_sort(targets, std::greater{}, [](const Target& target) { return target.position.y; });
  trackerImage->SetActive(!targets.empty());
  if (!targets.empty()) targetDistance = glm::distance(Reference(), targets.front().position);
}

void GateTracker::Update() {
  if (index >= targets.size()) return;
  const Target& target = targets[index];
  PointAt(target.aim);
  if (IsVisible(target)) trackerImage->SetActive(false);
  if (target.aim.y > Reference().y) Advance();
}

void GateTracker::PointAt(Vec3 aim) {
  const Vec3 way = aim - Reference();
  Owner().rotation = FromEuler({0, 0, 90 - glm::degrees(std::atan2(std::abs(way.y), way.x))});
  if (targetDistance == 0) return;
  trackerImage->position =
      Lerp(trackerPosition, trackerPosition * FARTHEST_ARROW, glm::length(way) / targetDistance - ARRIVAL);
}

void GateTracker::Advance() {
  if (++index < targets.size()) {
    targetDistance = glm::distance(targets[index].aim, Reference());
    if (!IsVisible(targets[index])) trackerImage->SetActive(true);
    return;
  }
  trackerImage->position = trackerPosition;
  trackerImage->SetActive(false);
  SetActive(false);
}

bool GateTracker::IsVisible(const Target& target) const {
  const Vec2 fromCentre = glm::abs(sceneCamera->WorldToViewport(target.position) - 0.5f);
  return std::max(fromCentre.x, fromCentre.y) < 0.5f - VIEW_MARGIN;
}

}  // namespace game
