/*
 * Lets small visual effects run for a given time and checks how far they have come: the reward
 * counter, position tweens, colour changes and fades. For the counter, Profile already holds the
 * new balance and the effect is told the amount, so the count runs from the balance less the
 * amount up to the balance. Several tests change the time scale, to vary the length of a frame or
 * to tell game time from real time.
 */
#include "engine/io/device.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "game/menu/bars/ui_top_panel.h"
#include "game/ui/effects/focus_particles.h"
#include "support/engine_test.h"

namespace game {
namespace {

class RewardFlightTest : public EngineTest {
 protected:
  RewardFlightTest() {
    Device::Configure({.dataFolder = testing::TempDir() + "quorvane_nothing_stored"});
    Instantiate("AudioManager");
    canvas = Make("Canvas: {}\n/Bar: {use: Menu/TopPanel}\n/Effect: {use: UI/FocusParticles, y: -800}");
    bar = canvas->GetInChildren<UITopPanel>();
    effect = canvas->GetInChildren<FocusParticles>();
  }

  /// Every text that the counter shows from now on.
  std::vector<std::string> WatchCounter(const Ref<Text>& counter, float frameLength = FRAME) {
    // Begins with the text shown before the first frame and then adds only changes, so the front
    // is where the count starts and the back is where it ends.
    std::vector<std::string> shown{counter->text};
    // A frame advances by FRAME, so this scale makes it cover frameLength of game time. Three
    // seconds then take about 60 frames at 1/20 and about 720 at 1/240.
    Time::SetTimeScale(frameLength / FRAME);
    for (float time = 0; time < 3; time += frameLength) {
      Frames();
      if (counter->text != shown.back()) shown.push_back(counter->text);
    }
    return shown;
  }

  Ref<Object> canvas;
  Ref<UITopPanel> bar;
  Ref<FocusParticles> effect;
};

TEST_F(RewardFlightTest, CountsFromTheOldBalanceToTheNewAtAnyFrameRate) {
  Profile::Money = 1250;
  for (float frameLength : {1 / 20.f, 1 / 60.f, 1 / 240.f}) {
    effect->Explode(251, true);
    const std::vector<std::string> shown = WatchCounter(bar->coinText, frameLength);
    // 1250 - 251. The effect must set the counter back before a frame has run, and do so again in
    // each round, as the balance itself stays the same.
    EXPECT_EQ(shown.front(), "999");
    EXPECT_EQ(shown.back(), "1 250");
    // More than a few texts, so the counter really counts and does not jump.
    EXPECT_GT(shown.size(), 5u);
  }
}

TEST_F(RewardFlightTest, ASecondRewardInMidFlightDoesNotOvershoot) {
  // The count goes from 100 towards 103 when the second reward lifts the balance to 123. It must
  // end there, whichever flight lands last.
  Profile::Gems = 103;
  effect->Imlode(3, false);
  Seconds(0.2f);
  Profile::Gems += 20;
  effect->Imlode(20, false);
  EXPECT_EQ(WatchCounter(bar->gemText).back(), "123");
}

using EffectsTest = EngineTest;

TEST_F(EffectsTest, APositionTweenGoesBackAndForthOrHidesItselfWhileTheGameIsPaused) {
  // With game time stopped, the tweens can move only if they run on unscaled time.
  Time::SetTimeScale(0);
  const Ref<Object> swinging = Make("UIPositionAnimation: {endPosition: [100, 0], repeatInOut: true}");
  const Ref<Object> once =
      Make("x: 50\nUIPositionAnimation: {endPosition: [100, 0], deactivateObjectAfterPlay: true}");
  Seconds(0.6f);
  EXPECT_FALSE(once->IsActive());
  once->SetActive(true);
  Seconds(0.7f);
  EXPECT_NEAR(once->position.x, 70, 3);
  EXPECT_NEAR(swinging->position.x, 73, 3);
}

TEST_F(EffectsTest, ATextChangesColourEvenlyAndItsOutlineByTheCurve) {
  const Ref<Text> text = Make(R"(
Text: {}
ImageColorLerp: {startColor: ["#000000", "#000000"], endColor: ["#ffffff", "#ffffff"], colorLerpCurve: step})")
                             ->Get<Text>();
  Seconds(0.5f);
  // Halfway at 0.5 s, while the step curve still holds the outline at its start colour.
  EXPECT_NEAR(text->color.r, 0.5f, 0.03f);
  EXPECT_EQ(text->outlineColor, BLACK);
  // Hiding the object puts the text back to its start colour.
  text->SetActive(false);
  EXPECT_EQ(text->color, BLACK);
}

TEST_F(EffectsTest, FadesStartFromNothingAndEndOpaque) {
  const Ref<CanvasGroup> group = Make("CanvasGroup: {}\nScreenTransition: {}")->Get<CanvasGroup>();
  // Read before a frame has run, so the fade must set the alpha as soon as it is created.
  EXPECT_LT(group->alpha, 0.05f);
  Seconds(1.1f);
  EXPECT_EQ(group->alpha, 1);
}

TEST_F(EffectsTest, ASpriteFadesInFromNothingInGameTimeEachTimeItIsShown) {
  const Ref<Object> pointer =
      Make("SpriteRenderer: {color: \"#ff800080\"}\nSpriteAlphaLerp: {lerpTime: 0.5}");
  const Ref<SpriteRenderer> sprite = pointer->Get<SpriteRenderer>();
  EXPECT_EQ(sprite->color.a, 0) << "whatever alpha it had";
  EXPECT_NEAR(sprite->color.g, 0.5f, 0.01f) << "and in its own colour";
  // Half of lerpTime, so half of the way to full alpha, not to the 0x80 that the sprite was given.
  Seconds(0.25f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.04f);
  // With game time stopped, a further second must not move the fade.
  Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.04f);
  Time::SetTimeScale(1);
  Seconds(1);
  EXPECT_GT(sprite->color.a, 0.95f);
  EXPECT_LT(sprite->color.a, 1) << "the last step is the one before the end";

  pointer->SetActive(false);
  pointer->SetActive(true);
  // No frame has run since the object came back, so the reset belongs to its activation.
  EXPECT_EQ(sprite->color.a, 0);
}

}  // namespace
}  // namespace game
