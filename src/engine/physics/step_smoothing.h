#pragma once

#include "engine/async/routine.h"
#include "engine/scene/object.h"

namespace engine {

/// Draws an object that moves in fixed steps between its last two places, so that it glides at any frame
/// rate. Game code never sees the shift. List it before the component that moves the object.
class StepSmoothing : public Component {
  COMPONENT(StepSmoothing, Component)

 public:
  void OnEnable() override;
  void FixedUpdate() override;
  void Animate() override;

 private:
  Routine MeasureSteps();
  Routine UndoShifts();

  Vec3 stepStart{0};
  Vec3 travel{0};
};

}  // namespace engine
