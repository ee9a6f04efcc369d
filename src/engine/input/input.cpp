/*
 * Collects input events in a queue and turns them into the state of one frame. `Send` only queues;
 * `BeginFrame` clears what belongs to the last frame, applies events up to the first that ends a
 * frame, and hands the resulting touch to `StepTouches`. Between `BeginStep` and `EndSteps`,
 * `FirstTouch` answers with the step's touch instead of the frame's.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/input/step_touches.h"

namespace engine::Input {
namespace {

constexpr float PHONE_WIDTH_INCHES = 2.7f;

struct State {
  std::deque<InputEvent> queue;
  Vec2 pointer;
  bool fingerIsDown = false;
  bool inBackground = false;
  bool quitRequested = false;
  float screenWidth = 1080;

  std::optional<Touch> frameTouch;
  Vec2 wheel;
  std::vector<InputEvent> typing;

  StepTouches stepTouches;
  std::optional<Touch> stepTouch;
  bool inStep = false;
};

State state;

void Apply(const FingerDown& event) {
  // A second press while the finger is down is ignored.
  if (std::exchange(state.fingerIsDown, true)) return;
  state.pointer = event.position;
  state.frameTouch = Touch{.phase = TouchPhase::Began, .position = event.position};
}

void Apply(const FingerMoved& event) {
  state.pointer = event.position;
  if (!state.fingerIsDown) return;
  // `frameTouch` is set whenever the finger is down: either `BeginFrame` or the press itself
  // filled it.
  Touch& touch = *state.frameTouch;
  // Several moves in one frame add up: from 10 to 14 to 13 gives 4 - 1 = 3. A finger that returns
  // to where it started counts as stationary.
  touch.delta += event.position - std::exchange(touch.position, event.position);
  touch.phase = touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
}

void Apply(const FingerUp& event) {
  // The travel up to the lift is added first, because a move after it would overwrite `Ended`.
  Apply(FingerMoved{event.position});
  if (std::exchange(state.fingerIsDown, false)) state.frameTouch->phase = TouchPhase::Ended;
}

void Apply(const WheelTurned& event) {
  state.wheel += event.notches;
}

void Apply(const TextTyped& event) {
  state.typing.emplace_back(event);
}

void Apply(const KeyPressed& event) {
  state.typing.emplace_back(event);
}

void Apply(const BackgroundChanged& event) {
  state.inBackground = event.inBackground;
}

void Apply(const QuitRequested&) {
  state.quitRequested = true;
}

/// Whether a frame must see this event's effect before the next event may undo it.
bool EndsFrame(const InputEvent& event) {
  // With a press, a move and a release queued, one frame sees the press and the next the move and
  // the release. Taken together, the release would hide `Began`.
  return std::holds_alternative<FingerDown>(event) || std::holds_alternative<FingerUp>(event) ||
         std::holds_alternative<BackgroundChanged>(event);
}

void ApplyQueuedEvents() {
  while (!state.queue.empty()) {
    const InputEvent event = std::move(state.queue.front());
    state.queue.pop_front();
    std::visit([](const auto& alternative) { Apply(alternative); }, event);
    if (EndsFrame(event)) return;
  }
}

}  // namespace

std::optional<Touch> FirstTouch() {
  return state.inStep ? state.stepTouch : state.frameTouch;
}

Vec2 PointerPosition() {
  return state.pointer;
}

Vec2 Wheel() {
  return state.wheel;
}

std::span<const InputEvent> Typing() {
  return state.typing;
}

float Dpi() {
  // A width of 1080 pixels gives 1080 / 2.7 = 400.
  return state.screenWidth / PHONE_WIDTH_INCHES;
}

bool InBackground() {
  return state.inBackground;
}

bool QuitWasRequested() {
  return state.quitRequested;
}

void Send(InputEvent event) {
  state.queue.push_back(std::move(event));
}

bool IsDrained() {
  return state.queue.empty();
}

void BeginFrame(float realSeconds, float screenWidth) {
  state.screenWidth = screenWidth;
  state.wheel = {};
  state.typing.clear();
  state.frameTouch.reset();
  // A finger that is held without any event still needs a touch for this frame.
  if (state.fingerIsDown)
    state.frameTouch = Touch{.phase = TouchPhase::Stationary, .position = state.pointer};

  ApplyQueuedEvents();

  if (!state.frameTouch) return;
  // Must be set before `AddFrame`, which sums up the time of moving touches.
  state.frameTouch->deltaTime = realSeconds;
  state.stepTouches.AddFrame(*state.frameTouch);
}

void BeginStep(float realSeconds) {
  state.inStep = true;
  state.stepTouch = state.stepTouches.NextStep(realSeconds);
}

void EndSteps(bool paused) {
  state.inStep = false;
  if (paused) state.stepTouches.DropUnseen();
}

void Reset() {
  state = {};
}

}  // namespace engine::Input
