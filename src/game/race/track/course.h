#pragma once

#include "game/prelude.h"
#include "game/race/track/track_plan.h"

namespace game {

/// The root of a track file. When it wakes it builds the slope that its plan describes.
class Course : public Component, public TrackPlan {
  COMPONENT(Course, Component)

 public:
  const TrackLayout& Layout() const { return layout; }

  void Awake() override;

 private:
  void BuildEdge(float side, Object& parent) const;

  TrackLayout layout;
};

}  // namespace game
