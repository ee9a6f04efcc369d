/*
 * Runs single widgets in a live engine without the rest of the game. Each test describes its scene
 * as text, lets frames or seconds pass, sends finger input or calls the widget, and then reads
 * rectangles, visibility and texts from the canvas. Times are chosen to fall between two states of
 * a widget, so a change to a widget's durations or step sizes needs new numbers here.
 */
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ui/text/text_mesh_font_scaler.h"
#include "game/ui/tool_tips/modular_tool_tip.h"
#include "game/ui/tool_tips/tool_tip_window.h"
#include "game/ui/widgets/amount_selector.h"
#include "game/ui/widgets/layout_helpers.h"
#include "game/ui/widgets/smooth_scroll_to_item.h"
#include "support/engine_test.h"

namespace game {
namespace {

// The helpers look objects up below the canvas that Show stores, so a test calls Show before any
// of them.
class WidgetsTest : public EngineTest {
 protected:
  // Lets frames pass before it returns, so that components have started and the layout has run
  // when a test reads them.
  Ref<Object> Show(const std::string& children) {
    canvas = Make("Canvas: {}\n" + children);
    Frames();
    return canvas;
  }

  Vec2 Middle(std::string_view path) const { return canvas->Find(path)->WorldRect().Center(); }
  bool IsShown(std::string_view path) const { return canvas->Find(path)->IsActiveInHierarchy(); }

  // Takes a point in canvas units, as Middle returns it, and converts it to pixels for the input.
  // The finger stays down for the given time, and the frames after its release let the widgets
  // react before the caller checks.
  void Press(Vec2 point, float seconds = FRAME) {
    Input::Send(FingerDown{Screen::CanvasToPixel(point)});
    Seconds(seconds);
    Input::Send(FingerUp{Screen::CanvasToPixel(point)});
    Frames(2);
  }

  Ref<Object> canvas;
};

TEST_F(WidgetsTest, AToolTipStaysOnScreenAndLongerForALongText) {
  // The tip's anchor touches the right edge of the canvas, so a bubble simply centred on it would
  // stick out. Canvas coordinates start in the middle, which puts that edge at half the width.
  const auto tip =
      Show("/Info: {right: 0, size: 90, /Tip: {use: UI/ToolTip}}")->GetInChildren<ToolTipWindow>();
  for (const auto& [text, staysFourSeconds] :
       {std::pair{std::string("Short"), false}, {std::string(120, 'x'), true}}) {
    tip->SetText(text);
    tip->ShowToolTip();
    Seconds(1);
    EXPECT_TRUE(IsShown("Bubble"));
    EXPECT_LT(canvas->Find("Frame")->WorldRect().max.x, Screen::CanvasSize().x / 2);
    // Four seconds after its start the short text must be gone and the one of 120 characters still
    // up.
    Seconds(3);
    EXPECT_EQ(IsShown("Bubble"), staysFourSeconds);
  }
}

TEST_F(WidgetsTest, AModularToolTipTogglesFadesAndComesBackInItsOwnColours) {
  const auto tip = Show("/Tip: {use: UI/ModularToolTip, size: 90}")->GetInChildren<ModularToolTip>();
  const Ref<Text> label = canvas->GetInChildren<Text>();
  const Color ink = label->color;
  // The calls toggle: the first opens the tip, the second closes it, and the third opens it again
  // with the text it was last given.
  tip->PopUpToolTip("Too short");
  tip->PopUpToolTip();
  EXPECT_FALSE(IsShown("Tooltip"));
  tip->PopUpToolTip();
  // Two seconds fall in the middle of the fade, where alpha is about a half; 0.6 seconds later the
  // tip is gone.
  Seconds(2);
  EXPECT_NEAR(label->color.a, 0.5f, 0.05f);
  Seconds(0.6f);
  EXPECT_FALSE(IsShown("Tooltip"));

  tip->PopUpToolTip();
  // Switching the canvas off while the tip is up must also close it; otherwise the next call would
  // toggle it shut instead of showing it.
  canvas->SetActive(false);
  canvas->SetActive(true);
  tip->PopUpToolTip();
  EXPECT_TRUE(IsShown("Tooltip"));
  EXPECT_EQ(label->color, ink);
  EXPECT_EQ(label->text, "Too short");
}

TEST_F(WidgetsTest, OnlyALaterTapOutsideClosesAPopUp) {
  Show(R"(
/Open: {y: 600, size: 100, Button: PopUp.SetActive(true)}
/PopUp: {active: false, size: 400, ClickOutsideToClose: {popUpArea: ., clickEvent: SetActive(false)}})");
  // This tap lies outside the pop-up that it opens, and must not close it as well.
  Press(Middle("Open"));
  // The pop-up is 400 wide around the centre, so x = 200 is its very edge and still counts as
  // inside, while 210 is outside.
  Press({200, 0});
  EXPECT_TRUE(IsShown("PopUp"));
  Press({210, 0});
  EXPECT_FALSE(IsShown("PopUp"));
}

TEST_F(WidgetsTest, AnAmountSelectorKeepsAnEarlyValueStepsAndRepeats) {
  Show("/Picker: {use: UI/AmountSelector, with: {showStar: true}, active: false}");
  const auto picker = canvas->GetInChildren<AmountSelector>();
  // The amount is set while the picker is still inactive, and its start must not overwrite it.
  picker->SetAmount(150);
  picker->SetActive(true);
  Press(Middle("Less"));
  Press(Middle("Less"));
  EXPECT_EQ(canvas->GetInChildren<Text>()->text, "50<sprite=2>");
  Press(Middle("More"), 0.8f);
  EXPECT_EQ(picker->Amount(), 450) << "three repeats and the click";
}

TEST_F(WidgetsTest, ScrollsToAnItemAsFarAsTheContentGoesUnlessThePlayerTakesHold) {
  Show(R"(
/List:
  size: [500, 500]
  ScrollView: {}
  SmoothScrollToItem: {}
  /Content: {top: 0, height: 2000, VerticalLayout: {}, "/Row${n}": {repeat: 20, height: 100}})");
  const auto view = canvas->GetInChildren<ScrollView>();
  const auto scroller = canvas->GetInChildren<SmoothScrollToItem>();
  int arrivals = 0;
  // Twenty rows of 100 in a view of 500 leave 1500 to scroll. Row20 begins at 1900, so the scroll
  // ends at 1500.
  scroller->AnimateToItem(canvas->Find("Row20"), [&] { ++arrivals; });
  Seconds(1);
  EXPECT_NEAR(view->Offset().y, 1500, 0.01);

  view->StartRoutine(ScrollTo(view, canvas->Find("Row6"), [&] { ++arrivals; }, 1));
  // Row6 begins at 500, so halfway through the one second the offset is near 1000, midway between
  // 1500 and 500.
  Seconds(0.5f);
  EXPECT_NEAR(view->Offset().y, 1000, 40);
  Seconds(0.6f);
  EXPECT_NEAR(view->Offset().y, 500, 0.01);

  scroller->AnimateToItem(canvas->Find("Row20"), [&] { ++arrivals; });
  Frames(3);
  // A drag stops the scroll near where it was, and the callback still runs, so whoever waits for
  // the arrival is not left hanging: that makes three.
  view->onBeginDrag.Raise();
  Frames();
  EXPECT_EQ(arrivals, 3);
  EXPECT_LT(view->Offset().y, 700);
}

TEST_F(WidgetsTest, AFixedGridSplitsItsRectangleOnceAsItStarts) {
  Show(R"(
/Plain: {size: [600, 300], GridLayout: {}, FixedColRowGridLayout: {col: 3, row: 2}}
/Spaced: {size: [620, 300], GridLayout: {spacing: [30, 20], padding: 10}, FixedColRowGridLayout: {col: 3, row: 2}})");
  // Plain is 600 / 3 by 300 / 2. Spaced first loses its padding on both sides and the gaps between
  // cells: (620 - 20 - 60) / 3 = 180 and (300 - 20 - 20) / 2 = 130.
  const Ref<GridLayout> plain = canvas->Find("Plain")->Get<GridLayout>();
  EXPECT_EQ(plain->cellSize, Vec2(200, 150));
  EXPECT_EQ(canvas->Find("Spaced")->Get<GridLayout>()->cellSize, Vec2(180, 130));
  canvas->Find("Plain")->rect.sizeDelta = {900, 900};
  Frames();
  EXPECT_EQ(plain->cellSize, Vec2(200, 150));
}

TEST_F(WidgetsTest, AnOffsetFollowsTheScreensShape) {
  const auto offset = Show("/Title: {AspectRatioOffset: {}}")->GetInChildren<AspectRatioOffset>();
  // Only the ratio of width to height counts: 0.45 and 0.5625 give -40, 0.6 and 0.75 give -260.
  const std::pair<Vec2, float> cases[] = {
      {{1080, 2400}, -40}, {{1536, 2048}, -260}, {{600, 1000}, -260}, {{540, 960}, -40}};
  for (const auto& [screen, expected] : cases) EXPECT_EQ(offset->OffsetFor(screen), expected) << screen.x;

  // The window size is global, so it is put back for the tests that follow.
  const Vec2 before = Screen::WindowSize();
  Screen::SetWindowSize({1536, 2048});
  Frames();
  EXPECT_EQ(canvas->Find("Title")->position.y, -260) << "as the window changes";
  Screen::SetWindowSize(before);
}

TEST_F(WidgetsTest, AScaledTextTakesItsShareOfItsBoxWhateverItsLength) {
  Show(R"(
/Tall: {height: 200, Text: {text: A long line that would shrink to fit}, TextMeshFontScaler: {heightRatio: 0.5}}
/Flat: {height: 0, Text: {text: Gone}, TextMeshFontScaler: {}})");
  Frames();
  const Ref<Text> tall = canvas->Find("Tall")->Get<Text>();
  const float size = tall->size;
  EXPECT_EQ(size, std::floor(size));
  EXPECT_NEAR(tall->PreferredSize().y, 100, 10) << "a line half as high as the box";
  EXPECT_EQ(tall->ShownSize(), size) << "it no longer shrinks";
  EXPECT_EQ(canvas->Find("Flat")->Get<Text>()->size, 0);

  canvas->Find("Tall")->rect.sizeDelta.y = 400;
  Frames();
  // Sizes are rounded down to whole numbers, so doubling the box may not double the size exactly.
  EXPECT_NEAR(tall->size, 2 * size, 2);
}

}  // namespace
}  // namespace game
