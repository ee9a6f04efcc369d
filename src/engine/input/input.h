#pragma once

#include <optional>
#include <span>

#include "engine/input/input_event.h"
#include "engine/input/touch.h"

/// The finger, the wheel and the keyboard as they stand in this frame.
namespace engine::Input {

/// The finger, if it is down or has just lifted. Inside a fixed step this is the step's share of it:
/// `Began` reaches exactly one step and the deltas add up to the same travel at any frame rate.
std::optional<Touch> FirstTouch();

/// Where the finger or the hovering mouse was last seen, in screen pixels.
Vec2 PointerPosition();

/// Notches of the wheel in this frame; positive is right and away from the user.
Vec2 Wheel();

/// This frame's `TextTyped` and `KeyPressed` events, in order.
std::span<const InputEvent> Typing();

/// Pixels to the inch, taking the screen for a phone's whatever its size, so that a stroke across it
/// always steers as far.
float Dpi();

bool InBackground();
bool QuitWasRequested();

/// Queues an event for the coming frames. A frame takes at most one press or release, so that the
/// quickest tap is still seen as both.
void Send(InputEvent event);

/// Whether everything sent has been seen by a frame.
bool IsDrained();

// Called by the engine.

void BeginFrame(float realSeconds, float screenWidth);
void BeginStep(float realSeconds);
void EndSteps(bool paused);
void Reset();

}  // namespace engine::Input
