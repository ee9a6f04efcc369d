/*
 * Sends finger and wheel events through Input and checks which buttons, scroll views, toggles and
 * sliders respond. Show builds a canvas and adds a listener to each button that appends its name
 * to clicks; Stroke and Tap then play a gesture over several frames, and the test reads clicks or
 * the state of a component. Points are given in canvas units with the origin in the middle, and
 * are turned into pixels just before they are sent.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Pointing : public EngineTest {
 protected:
  // The finger covers the way in equal steps, with frames passing before each move, so drags have
  // a speed as well as a length. The last move and the release are sent together and handled by
  // the final Frames().
  void Stroke(Vec2 from, Vec2 to, int frames = 10) {
    Input::Send(FingerDown{Screen::CanvasToPixel(from)});
    for (int frame = 1; frame <= frames; ++frame) {
      Frames();
      Input::Send(FingerMoved{Screen::CanvasToPixel(Lerp(from, to, static_cast<float>(frame) / frames))});
    }
    Input::Send(FingerUp{Screen::CanvasToPixel(to)});
    Frames();
  }

  // A stroke of no length: the finger stays down for the same number of steps and is sent moves
  // that lead nowhere.
  void Tap(Vec2 point) { Stroke(point, point); }

  /// Instantiates the canvas, and notes the name of each of its buttons that is clicked.
  Ref<Object> Show(const std::string& yaml) {
    const Ref<Object> root = Make("{Canvas: {}, " + yaml + "}");
    for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
      // The name is copied into the listener, while clicks is reached through the fixture, which
      // therefore has to outlive the canvas.
      button->onClick.Add([this, name = button->Owner().name] { clicks += name; });
    }
    Frames();
    return root;
  }

  std::string clicks;
};

TEST_F(Pointing, ATapReachesTheFrontmostButtonThatTakesIt) {
  // /A comes first and so lies behind what each case adds. "A" means that the tap passed through
  // the addition, "B" that the addition took it, and an empty string that it was stopped without a
  // click, as by a button that is not interactable.
  const std::pair<const char*, const char*> cases[] = {
      {"/B: {Button: {}}", "B"},
      {"/B: {Button: {}, /Label: {Image: {raycastTarget: true}}}", "B"},
      {"/B: {Image: {}}", "A"},
      {"/B: {Image: {raycastTarget: true}}", ""},
      {"/B: {Button: {interactable: false}}", ""},
      {"/G: {CanvasGroup: {interactable: false}, /B: {Button: {}}}", ""},
      {"/G: {CanvasGroup: {blocksRaycasts: false}, /B: {Button: {}}}", "A"},
      {"/M: {size: 50, x: 200, Mask: {}, /B: {size: 900, Button: {}}}", "A"},
      {"/B: {Canvas: {order: -1}, Button: {}}", "A"},
      {"/B: {Canvas: {order: 1}, Button: {}}, /C: {Button: {}}", "B"},
      {"/B: {scale: 0, Button: {}}", "A"},
      {"/Hole: {Spotlight: {raycastTarget: true}}", "A"},
      {"/Bar: {Slider: {}, /Fill: {}}", "A"},
  };
  for (const auto& [inFront, expected] : cases) {
    const Ref<Object> root = Show(std::string("/A: {Button: {}}, ") + inFront);
    Tap({0, 0});
    // Emptying clicks here keeps one case from counting in the next.
    EXPECT_EQ(std::exchange(clicks, ""), expected) << inFront;
    // Without this the canvas of the last case would still be there to take the next tap.
    root->Destroy();
  }
}

TEST_F(Pointing, AButtonClicksAtItsEdgeButNotWhenLetGoElsewhere) {
  const Ref<Object> root = Show("/A: {size: 400, Button: {}}");
  // The button reaches from -200 to 200. This stroke starts on it and is let go at 500, so it must
  // not click; the tap at 198 is just inside the edge and must.
  Stroke({0, 0}, {0, 500});
  Tap({198, 0});
  EXPECT_EQ(clicks, "A");
  EXPECT_EQ(root->Find("A")->scale, Vec3(1));
}

TEST_F(Pointing, TheGlobalSwitchSparesOnlyCanvasesThatAsk) {
  Show("/A: {Button: {}}, /B: {size: 100, Canvas: {order: 1, alwaysInteractive: true}, Button: {}}");
  Pointer::SetEnabled(false);
  Tap({0, 0});
  // /B ends at 50, so this tap can only fall on /A, whose canvas does not ask to stay interactive.
  Tap({300, 0});
  EXPECT_EQ(clicks, "B");
}

TEST_F(Pointing, AClickListKeepsAuthoredListenersAndCanBeTakenOver) {
  const Ref<Object> root = Show("/A: {Button: Lamp.SetActive(true)}, /Lamp: {active: false}");
  const Ref<Button> button = root->GetInChildren<Button>();
  // Exchanging the list takes out the listener authored in YAML together with the one that Show
  // added, so the next tap does nothing.
  const auto taken = std::exchange(button->onClick, {});
  Tap({0, 0});
  EXPECT_FALSE(root->Find("Lamp")->IsActive());

  button->onClick = taken;
  // Clear drops the listener added in code, which is why clicks stays empty, but keeps the
  // authored one, which lights the lamp.
  button->onClick.Clear();
  Tap({0, 0});
  EXPECT_TRUE(root->Find("Lamp")->IsActive());
  EXPECT_EQ(clicks, "");
}

TEST_F(Pointing, NestedScrollViewsShareDragsByAxisAndSpringBack) {
  const Ref<Object> root = Show(R"(
    /Page: {size: 800, ScrollView: {}, Mask: {}, /Content: {top: 0, height: 2000,
      /Shelf: {top: 0, height: 800, ScrollView: {horizontal: true, vertical: false},
        /Content: {left: 0, width: 1000, Button: {}}}}})");
  const auto page = root->Find("Page")->Get<ScrollView>();
  const auto shelf = root->Find("Shelf")->Get<ScrollView>();

  // The shelf shows 800 of 1000 units, so it can scroll by 200. Dragging 600 pulls it past that
  // end, and it has to spring back to exactly 200. The 20 units of vertical drift must not move
  // the page.
  Stroke({300, 0}, {-300, 20});
  EXPECT_GT(shelf->Offset().x, 200);
  Seconds(2);
  EXPECT_NEAR(shelf->Offset().x, 200, 0.1);
  EXPECT_EQ(page->Offset().y, 0);

  Stroke({0, -100}, {20, 100});
  // The page is still gliding after the stroke. Touching it stops it where it is, so its offset
  // must be the same a second later.
  Tap({0, 300});
  const float caught = page->Offset().y;
  Seconds(1);
  EXPECT_GT(caught, 100);
  EXPECT_EQ(page->Offset().y, caught);
  EXPECT_EQ(clicks, "") << "Neither a drag nor catching a glide is a tap";

  // The wheel moves the page, the view that scrolls vertically, and leaves the shelf inside it
  // alone.
  Input::Send(WheelTurned{{0, -100}});
  Seconds(1);
  EXPECT_NEAR(page->NormalizedPosition().y, 0, 0.001);
  EXPECT_NEAR(shelf->Offset().x, 200, 0.1);
}

TEST_F(Pointing, AListThatLeavesPullsAtItsTopHandsThemOutwardsThere) {
  const Ref<Object> root = Show(R"(
    /Page: {size: 800, ScrollView: {}, Mask: {}, /Content: {top: 0, height: 2000,
      /List: {top: 0, height: 800, ScrollView: {leavesPullAtTop: true}, Mask: {}, /Content: {top: 0, height: 2000}}}})");
  const auto page = root->Find("Page")->Get<ScrollView>();
  const auto list = root->Find("List")->Get<ScrollView>();

  // A downward pull while the list is at its top moves the page beyond its own top, hence the
  // negative offset, and the list stays at 0.
  Stroke({0, 100}, {0, -100});
  EXPECT_LT(page->Offset().y, 0);
  EXPECT_EQ(list->Offset().y, 0);
  // Gives the page time to spring back to 0, which the last check relies on.
  Seconds(2);

  Stroke({0, -100}, {0, 100});
  const float scrolled = list->Offset().y;
  EXPECT_GT(scrolled, 100);
  Stroke({0, 100}, {0, 0});
  EXPECT_LT(list->Offset().y, scrolled) << "Below its top the list keeps the pull";
  EXPECT_EQ(page->Offset().y, 0);
}

TEST_F(Pointing, AGroupKeepsExactlyOneToggleOn) {
  const Ref<Object> root = Show(
      "ToggleGroup: {}, /A: {right: 50%, left: 0, Toggle: {isOn: true}}, /B: {left: 50%, right: 0, Toggle: "
      "{}}");
  std::string changes;
  for (const Ref<Toggle>& toggle : root->GetAllInChildren<Toggle>()) {
    toggle->onValueChanged.Add(
        [&changes, toggle](bool on) { changes += toggle->Owner().name + (on ? "+" : "-"); });
  }
  Tap({200, 0});
  // Tapping the toggle that is already on neither switches it off nor reports a change. The
  // expected text also fixes the order: the old toggle goes off before the new one goes on.
  Tap({200, 0});
  EXPECT_EQ(changes, "A-B+");
}

TEST_F(Pointing, ASliderFollowsTheFingerAndFillsItsTrack) {
  const Ref<Object> root =
      Show("/S: {size: [400, 40], Slider: {interactable: true, maxValue: 10}, /Fill: {}}");
  // The track spans -200 to 200, so letting go at 100 gives (100 + 200) / 400 * 10 = 7.5. The
  // finger ends at a height of 80, well off the 40 high track, and is still followed.
  Stroke({-150, 0}, {100, 80});
  EXPECT_NEAR(root->GetInChildren<Slider>()->value, 7.5, 0.01);
  EXPECT_NEAR(root->Find("Fill")->WorldRect().min.x, -200, 0.1);
  EXPECT_NEAR(root->Find("Fill")->WorldRect().max.x, 100, 0.5);
}

}  // namespace
}  // namespace engine
