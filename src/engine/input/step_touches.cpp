/*
 * Buffers the finger's strokes between frames and fixed steps. `AddFrame` extends the newest
 * stroke while `NextStep` pays out the oldest, so a quick second tap waits its turn.
 */
#include "engine/input/step_touches.h"

#include <utility>

namespace engine {
namespace {

/// A step leaves travel to later ones only when at least this many steps' worth is waiting, so that
/// jitter in the frame time adds no lag.
constexpr float STEPS_WORTH_SHARING = 1.5f;

}  // namespace

void StepTouches::AddFrame(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    strokes.push_back({.position = touch.position});
    return;
  }
  if (strokes.empty()) return;
  Stroke& stroke = strokes.back();
  stroke.lifted = touch.phase == TouchPhase::Ended;
  // Time spent standing still is not counted, so `unseenSeconds` covers only frames with travel.
  if (touch.delta == Vec2(0)) return;
  stroke.unseenTravel += touch.delta;
  stroke.unseenSeconds += touch.deltaTime;
}

std::optional<Touch> StepTouches::NextStep(float realSeconds) {
  if (strokes.empty()) return std::nullopt;
  Stroke& stroke = strokes.front();
  Touch touch{.phase = TouchPhase::Stationary, .position = stroke.position, .deltaTime = realSeconds};

  if (!std::exchange(stroke.announced, true)) {
    touch.phase = TouchPhase::Began;
  } else if (stroke.unseenTravel != Vec2(0)) {
    // With 10 pixels over 0.04 s and steps of 0.02 s, two steps are waiting and this one takes
    // half. The next finds one step's worth and takes the other 5 pixels.
    const float steps = stroke.unseenSeconds / realSeconds;
    const float share = steps < STEPS_WORTH_SHARING ? 1 : 1 / steps;
    touch.phase = TouchPhase::Moved;
    touch.delta = stroke.unseenTravel * share;
    touch.position = stroke.position += touch.delta;
    stroke.unseenTravel -= touch.delta;
    stroke.unseenSeconds *= 1 - share;
  } else if (stroke.lifted) {
    // Reached only once all travel is paid out, so the lift never cuts a stroke short.
    touch.phase = TouchPhase::Ended;
    strokes.pop_front();
  }
  return touch;
}

void StepTouches::DropUnseen() {
  std::erase_if(strokes, [](const Stroke& stroke) { return stroke.lifted; });
  for (Stroke& stroke : strokes) {
    // The position jumps over the dropped travel, and `announced` stays set so that a held finger
    // does not begin twice.
    stroke = {.position = stroke.position + stroke.unseenTravel, .announced = true};
  }
}

}  // namespace engine
