/*
 * Checks components that guard or tidy up a scene: InputDisabler, CameraDelay, PlayableHelper and
 * the DeactiveOnExit state behaviour. Each test builds its objects from a short YAML text, lets
 * frames pass, and looks at what is active, enabled or gone. Their common concern is undoing:
 * input comes back, a blocker disappears, and a finished object is hidden or removed, even if
 * things end early.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/world/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"
#include "game/menu/tracks/ui_tracks_slider.h"
#include "game/ui/scene_helpers/input_disabler.h"
#include "game/ui/widgets/amount_selector.h"
#include "support/engine_test.h"
#include "support/memory_assets.h"

namespace game {
namespace {

class SceneHelpersTest : public EngineTest {
 protected:
  // Sends a finger to the pixel at the object's centre instead of calling its button, so that a
  // canvas which takes no input really blocks it. The canvas member must be set first. Frames pass
  // after each event so that it is handled.
  void Press(std::string_view path) {
    const Vec2 point = Screen::CanvasToPixel(canvas->Find(path)->WorldRect().Center());
    Input::Send(FingerDown{point});
    Frames();
    Input::Send(FingerUp{point});
    Frames(2);
  }

  int Amount() const { return canvas->GetInChildren<AmountSelector>()->Amount(); }

  Ref<Object> canvas;
};

TEST_F(SceneHelpersTest, AnInputDisablerBlocksEverythingAndRestoresOnlyWhatItSwitchedOff) {
  // Off takes no input from the beginning, which shows whether restoring switches on too much.
  // Sheet is exempt as alwaysInteractive. Gate starts inactive and Sealed active.
  canvas = Make(R"(
Canvas: {}
/Carousel:
  size: 10
  UITracksSlider: {rightArrowAnimator: RightArrow, sideTablesAnimator: SideTables}
  /LeftArrow: {}
  /RightArrow: {Animator: {controller: {Still: {}}}}
  /SideTables: {Animator: {controller: {Still: {}}}}
/Picker: {use: UI/AmountSelector}
/Off: {Canvas: {takesInput: false}}
/Sheet: {Canvas: {alwaysInteractive: true}}
/Gate: {active: false, InputDisabler: {}}
/Sealed: {InputDisabler: {}})");
  Frames();
  const Ref<UITracksSlider> carousel = canvas->GetInChildren<UITracksSlider>();
  const Ref<Object> gate = canvas->Find("Gate");
  gate->Get<InputDisabler>()->Disable();
  // A second call, as from a second path into the same change of scene, takes nothing that the first gave.
  gate->Get<InputDisabler>()->Disable();
  Press("More");
  EXPECT_EQ(Amount(), 0);
  EXPECT_FALSE(carousel->IsEnabled());
  EXPECT_TRUE(canvas->Find("Sheet")->Get<Canvas>()->takesInput) << "the store's sheet stays usable";

  // Activating the disabler's object is what gives the input back.
  gate->SetActive(true);
  Press("More");
  // One press adds 100, so the blocked press before it left no trace.
  EXPECT_EQ(Amount(), 100);
  EXPECT_TRUE(carousel->IsEnabled());
  EXPECT_FALSE(canvas->Find("Off")->Get<Canvas>()->takesInput);

  // Gone before its object came back, as in a restart during a load: it gives back what it took.
  const Ref<Object> sealed = canvas->Find("Sealed");
  // Made inactive first, so that Disable takes the input and only the destruction is left to give
  // it back.
  sealed->SetActive(false);
  sealed->Get<InputDisabler>()->Disable();
  sealed->Destroy();
  Frames();
  Press("More");
  EXPECT_EQ(Amount(), 200);
  EXPECT_TRUE(carousel->IsEnabled());
}

TEST_F(SceneHelpersTest, ADelayedCameraWaitsForTheStartSceneToGo) {
  MemoryAssets::Mount({{"scenes/SplashScreen.yaml", "/Logo: {}"}});
  // Loaded beside the test's own scene, so that it can be unloaded later while the rig stays.
  Scenes::Load("SplashScreen", LoadMode::Additive);
  Frames(5);
  const Ref<Object> rig =
      Make("Camera: {}\nCameraDelay: {inputBlocker: InputBlocker}\n/InputBlocker: {active: false}");
  const Ref<Object> plain = Make("Camera: {}\nCameraDelay: {}");
  // Out of the start scene, which is the active one here.
  rig->KeepAcrossScenes();
  Frames(5);
  // While the start scene is loaded, the camera is off and the blocker, inactive in the YAML, is
  // on.
  EXPECT_FALSE(rig->Get<Camera>()->IsEnabled());
  EXPECT_TRUE(rig->Find("InputBlocker")->IsActive());
  EXPECT_TRUE(plain->Get<Camera>()->IsEnabled()) << "without a blocker it does nothing";

  Scenes::Unload(Scenes::Find("SplashScreen"));
  Frames();
  EXPECT_TRUE(rig->Get<Camera>()->IsEnabled());
  // The blocker is removed and not just hidden, since it was the rig's only child.
  EXPECT_TRUE(rig->Children().empty());
}

TEST_F(SceneHelpersTest, WithoutTheStartSceneACameraIsOnAtOnce) {
  const Ref<Object> rig =
      Make("Camera: {}\nCameraDelay: {inputBlocker: InputBlocker}\n/InputBlocker: {active: false}");
  // Checked before a frame has run; the blocker is gone one frame later.
  EXPECT_TRUE(rig->Get<Camera>()->IsEnabled());
  Frames();
  EXPECT_TRUE(rig->Children().empty());
}

TEST_F(SceneHelpersTest, AHiddenClipGoesOnFromWhereItWasAndThenRemovesItsObject) {
  const Ref<Object> clip = Make("Animator: {controller: {Play: {length: 1}}}\nPlayableHelper: {}");
  Seconds(0.7f);
  clip->SetActive(false);
  // This second does not count, because the object is hidden: 0.7 + 0.2 gives the 0.9 expected
  // below.
  Seconds(1);
  clip->SetActive(true);
  Seconds(0.2f);
  EXPECT_TRUE(clip);
  EXPECT_NEAR(clip->Get<Animator>()->CurrentTime(), 0.9f, 0.05f) << "within a frame or two";
  // Takes the clip past its length of 1 s, upon which the object is destroyed and the reference
  // tests false.
  Seconds(0.2f);
  EXPECT_FALSE(clip);

  const Ref<Object> looping =
      Make("Animator: {controller: {Play: {length: 1, loop: true}}}\nPlayableHelper: {}");
  Seconds(2.5f);
  EXPECT_TRUE(looping) << "a clip that loops never ends";
}

TEST_F(SceneHelpersTest, AStateWithDeactiveOnExitHidesItsObjectHoweverItIsLeft) {
  // Open can reach Hidden directly by Skip, or by Hide through Hiding, which lasts 0.2 s and is
  // the only state with the behaviour.
  const Ref<Object> panel = Make(R"(
Animator:
  controller:
    Open: {on: {Hide: Hiding, Skip: Hidden}}
    Hiding: {length: 0.2, next: Hidden, on: {Skip: Hidden}, behaviours: DeactiveOnExit}
    Hidden: {})");
  const Ref<Animator> animator = panel->Get<Animator>();
  animator->SetTrigger("Skip");
  Frames(2);
  EXPECT_TRUE(panel->IsActive()) << "only the state that carries it";

  animator->Play("Open");
  animator->SetTrigger("Hide");
  Seconds(0.1f);
  EXPECT_TRUE(panel->IsActive());
  // 0.25 s in all, so Hiding has ended by itself and moved on to Hidden.
  Seconds(0.15f);
  EXPECT_FALSE(panel->IsActive());

  panel->SetActive(true);
  // Works because the animator starts again in Open when its object is shown, as the last check
  // confirms.
  animator->SetTrigger("Hide");
  Frames(2);
  // Leaves Hiding by a trigger before its 0.2 s are over, which must hide the panel just the same.
  animator->SetTrigger("Skip");
  Frames();
  EXPECT_FALSE(panel->IsActive());
  panel->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Open");
}

TEST_F(SceneHelpersTest, AnUnknownStateBehaviourIsAnError) {
  // The wrong name is refused while the object is being built, not when the state is first left.
  EXPECT_THROW(Make("Animator: {controller: {Open: {behaviours: [HideOnExit]}}}"), std::exception);
}

}  // namespace
}  // namespace game
