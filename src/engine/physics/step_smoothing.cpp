/*
 * Shifts the drawn object back along its latest fixed step by the part not yet due. FixedUpdate
 * notes the start, MeasureSteps derives the travel, Animate applies the shift, and UndoShifts
 * clears it at the end of the frame.
 */
#include "engine/physics/step_smoothing.h"

#include "engine/async/waits.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(StepSmoothing) {}

void StepSmoothing::OnEnable() {
  stepStart = Owner().position;
  travel = Owner().offset = Vec3(0);
  StopAllRoutines();
  StartRoutine(MeasureSteps());
  StartRoutine(UndoShifts());
}

void StepSmoothing::FixedUpdate() {
  stepStart = Owner().position;
}

void StepSmoothing::Animate() {
  // At a step fraction of 0.25 the object is drawn three quarters of the travel behind its
  // position.
  Owner().offset = travel * (Time::FixedStepFraction() - 1);
}

Routine StepSmoothing::MeasureSteps() {
  while (true) {
    co_await NextFixedStep();
    travel = Owner().position - stepStart;
  }
}

Routine StepSmoothing::UndoShifts() {
  while (true) {
    co_await EndOfFrame();
    Owner().offset = Vec3(0);
  }
}

}  // namespace engine
