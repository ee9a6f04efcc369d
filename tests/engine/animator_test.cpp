/*
 * Drives an animator through a small controller written in YAML and checks the values it sets on a
 * box and the cues it sends. The states cover a timed transition with a trigger, an exit with
 * events, and a blend by a parameter. Stagehand records the cues in the order in which they come.
 */
#include "engine/animation/animator.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Stagehand : public Component {
  COMPONENT(Stagehand, Component)

 public:
  void Cue(const std::string& name) { cues.push_back(name); }

  std::vector<std::string> cues;
};

DESCRIBE(Stagehand) {
  HANDLERS(Cue);
}

class Animators : public EngineTest {
 protected:
  // Declared first, because the members below are initialised from it.
  Ref<Object> root = Make(R"yaml(
    Stagehand: {}
    Animator:
      controller:
        Open:
          Box.offset: {0: [0, 100], 1: [0, 0]}
          events: {0.5: Cue(half), 1: [Cue(open), Cue(again)]}
          on: {end and Close: Closing, Lean > 0: Leaning}
        Closing:
          Box.alpha: {0: 1, 0.5: 0}
          onExit: [Cue(closed), SetActive(false)]
          next: Open
        Leaning:
          blend: {by: Lean, 0: {Box.scale: 1}, 1: {Box.scale: 3}}
    /Box: {})yaml");
  Ref<Animator> animator = root->Get<Animator>();
  Ref<Object> box = root->Find("Box");
  std::vector<std::string>& cues = root->Get<Stagehand>()->cues;
};

TEST_F(Animators, ATriggerWaitsForItsTransitionAndDeactivationStartsOver) {
  animator->SetTrigger("Close");
  // Three quarters through Open the offset has gone from 100 to 25. The trigger is already set,
  // but its transition also asks for the state's end.
  Seconds(0.75f);
  EXPECT_NEAR(box->offset.y, 25, 2);
  EXPECT_THAT(cues, ElementsAre("half"));

  // Open ends at 1 second and Closing half a second later, so 1.75 seconds cover both and the
  // exit's deactivation.
  Seconds(1);
  EXPECT_THAT(cues, ElementsAre("half", "open", "again", "closed"));
  EXPECT_FALSE(root->IsActive());

  root->SetActive(true);
  Frames();
  EXPECT_EQ(box->Get<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(box->offset.y, 100);
}

// The event at 0.5 lies before the starting time of 0.75 and is not sent.
TEST_F(Animators, PlayWhileInactiveStartsFromTheGivenTime) {
  root->SetActive(false);
  animator->Play("Open", 0.75f);
  root->SetActive(true);
  Frames();
  EXPECT_FLOAT_EQ(box->offset.y, 25);
  Seconds(0.5f);
  EXPECT_THAT(cues, ElementsAre("open", "again"));
}

TEST_F(Animators, ABlendFollowsItsParameter) {
  // At 0.25 the scale is 1 + 0.25 * 2 = 1.5, and values outside 0 to 1 are held at the nearer end.
  // The first value must be above 0 to enter Leaning, which has no way out.
  for (const auto& [lean, scale] : {std::pair{0.25f, 1.5f}, {1.f, 3.f}, {7.f, 3.f}, {-1.f, 1.f}}) {
    animator->SetFloat("Lean", lean);
    Frames();
    EXPECT_FLOAT_EQ(box->scale.x, scale);
  }
}

}  // namespace
}  // namespace engine
