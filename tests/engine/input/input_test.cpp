/*
 * Checks that touches sent as events reach frames and fixed steps correctly, and that a line
 * editor works in characters instead of bytes. Input is shared static state, so its tests begin
 * with Reset. Events are sent first, BeginFrame takes them in, BeginStep precedes a step's look at
 * the touch, and EndSteps closes the steps of a frame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/line_editor.h"

namespace engine {
namespace {

constexpr float STEP = 1.f / 60;

struct SeenBySteps {
  int beginnings = 0;
  int endings = 0;
  float steering = 0;
};

/// Strokes 300 pixels to the right in half a second and adds up what the fixed steps are told.
SeenBySteps StrokeAt(int framesPerSecond) {
  Input::Reset();
  SeenBySteps seen;
  const int strokeFrames = framesPerSecond / 2;
  const float frame = 1.f / framesPerSecond;
  float unstepped = 0;
  for (int i = 0; i < framesPerSecond; ++i) {
    if (i == 0) Input::Send(FingerDown{{0, 50}});
    if (i > 0 && i < strokeFrames) Input::Send(FingerMoved{{300.f * i / strokeFrames, 50}});
    // The last stretch, 30 pixels at 20 frames a second, arrives only with this event. Since just
    // Moved steps are added up, the total reaches 300 only if that stretch is told as movement
    // before the end.
    if (i == strokeFrames) Input::Send(FingerUp{{300, 50}});
    Input::BeginFrame(frame, 540);
    // Time short of a whole step is carried over: at 20 frames a second a frame holds about three
    // steps, at 240 about one frame in four holds one.
    for (unstepped += frame; unstepped >= STEP; unstepped -= STEP) {
      Input::BeginStep(STEP);
      const auto touch = Input::FirstTouch();
      if (!touch) continue;
      seen.beginnings += touch->phase == TouchPhase::Began;
      seen.endings += touch->phase == TouchPhase::Ended;
      // Distance over time, times the step length, is the distance that falls to this step.
      if (touch->phase == TouchPhase::Moved) seen.steering += touch->delta.x * STEP / touch->deltaTime;
    }
    Input::EndSteps(false);
  }
  return seen;
}

TEST(Input, StepsSeeTheSameStrokeAtAnyFrameRate) {
  for (int rate : {20, 30, 60, 75, 144, 240}) {
    SCOPED_TRACE(rate);
    const SeenBySteps seen = StrokeAt(rate);
    EXPECT_EQ(seen.beginnings, 1);
    EXPECT_EQ(seen.endings, 1);
    EXPECT_NEAR(seen.steering, 300, 0.01);
  }
}

TEST(Input, ATapWithinOneFrameIsSeenAsPressThenRelease) {
  Input::Reset();
  Input::Send(FingerDown{{10, 10}});
  Input::Send(FingerUp{{10, 10}});
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::BeginFrame(STEP, 540);
    ASSERT_TRUE(Input::FirstTouch());
    EXPECT_EQ(Input::FirstTouch()->phase, phase);
  }
  Input::BeginFrame(STEP, 540);
  EXPECT_FALSE(Input::FirstTouch());
}

TEST(Input, StrokesDuringAPauseDoNotSteerAfterIt) {
  Input::Reset();
  // No step runs in these frames, so the whole stroke passes before the BeginStep below.
  for (InputEvent event : {InputEvent(FingerDown{{0, 0}}), {FingerMoved{{200, 0}}}, {FingerUp{{200, 0}}}}) {
    Input::Send(event);
    Input::BeginFrame(STEP, 540);
    Input::EndSteps(true);
  }
  Input::BeginStep(STEP);
  EXPECT_FALSE(Input::FirstTouch());
  Input::EndSteps(false);
}

TEST(LineEditor, CountsAndErasesWholeCharacters) {
  std::string text;
  size_t caret = 0;
  LineEditor editor{text, caret};
  // The newline and the stray byte are dropped, and the limit of 4 counts characters: the text
  // kept takes 7 bytes, and "b" no longer fits.
  editor.Insert("Žo\n\xff雪ab", 4);
  EXPECT_EQ(text, "Žo雪a");

  // Left puts the caret before "a", so Backspace takes the three bytes of 雪. At the start
  // Backspace does nothing and Delete takes Ž, leaving "oa"; Delete at the end changes nothing.
  editor.Press(Key::Left);
  editor.Press(Key::Backspace);
  editor.Press(Key::Home);
  editor.Press(Key::Backspace);
  editor.Press(Key::Delete);
  editor.Insert("é", 4);
  editor.Press(Key::End);
  editor.Press(Key::Delete);
  EXPECT_EQ(text, "éoa");
}

}  // namespace
}  // namespace engine
