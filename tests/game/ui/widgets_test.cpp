#include "engine/input/input.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ui/tool_tips/modular_tool_tip.h"
#include "game/ui/tool_tips/tool_tip_window.h"
#include "game/ui/widgets/amount_selector.h"
#include "game/ui/widgets/smooth_scroll_to_item.h"
#include "support/engine_test.h"

namespace game {
namespace {

class WidgetsTest : public EngineTest {
 protected:
  Ref<Object> Show(const std::string& children) {
    canvas = Make("Canvas: {}\n" + children);
    Frames();
    return canvas;
  }

  Vec2 Middle(std::string_view path) const { return canvas->Find(path)->WorldRect().Center(); }
  bool IsShown(std::string_view path) const { return canvas->Find(path)->IsActiveInHierarchy(); }

  void Press(Vec2 point, float seconds = FRAME) {
    Input::Send(FingerDown{Screen::CanvasToPixel(point)});
    Seconds(seconds);
    Input::Send(FingerUp{Screen::CanvasToPixel(point)});
    Frames(2);
  }

  Ref<Object> canvas;
};

TEST_F(WidgetsTest, AToolTipStaysOnScreenAndLongerForALongText) {
  const auto tip =
      Show("/Info: {right: 0, size: 90, /Tip: {use: UI/ToolTip}}")->GetInChildren<ToolTipWindow>();
  for (const auto& [text, staysFourSeconds] :
       {std::pair{std::string("Short"), false}, {std::string(120, 'x'), true}}) {
    tip->SetText(text);
    tip->ShowToolTip();
    Seconds(1);
    EXPECT_TRUE(IsShown("Bubble"));
    EXPECT_LT(canvas->Find("Frame")->WorldRect().max.x, Screen::CanvasSize().x / 2);
    Seconds(3);
    EXPECT_EQ(IsShown("Bubble"), staysFourSeconds);
  }
}

TEST_F(WidgetsTest, AModularToolTipTogglesFadesAndComesBackInItsOwnColours) {
  const auto tip = Show("/Tip: {use: UI/ModularToolTip, size: 90}")->GetInChildren<ModularToolTip>();
  const Ref<Text> label = canvas->GetInChildren<Text>();
  const Color ink = label->color;
  tip->PopUpToolTip("Too short");
  tip->PopUpToolTip();
  EXPECT_FALSE(IsShown("Tooltip"));
  tip->PopUpToolTip();
  Seconds(2);
  EXPECT_NEAR(label->color.a, 0.5f, 0.05f);
  Seconds(0.6f);
  EXPECT_FALSE(IsShown("Tooltip"));

  tip->PopUpToolTip();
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
  Press(Middle("Open"));
  Press({200, 0});
  EXPECT_TRUE(IsShown("PopUp"));
  Press({210, 0});
  EXPECT_FALSE(IsShown("PopUp"));
}

TEST_F(WidgetsTest, AnAmountSelectorKeepsAnEarlyValueStepsAndRepeats) {
  Show("/Picker: {use: UI/AmountSelector, with: {showStar: true}, active: false}");
  const auto picker = canvas->GetInChildren<AmountSelector>();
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
  scroller->AnimateToItem(canvas->Find("Row20"), [&] { ++arrivals; });
  Seconds(1);
  EXPECT_NEAR(view->Offset().y, 1500, 0.01);

  view->StartRoutine(ScrollTo(view, canvas->Find("Row6"), [&] { ++arrivals; }, 1));
  Seconds(0.5f);
  EXPECT_NEAR(view->Offset().y, 1000, 40);
  Seconds(0.6f);
  EXPECT_NEAR(view->Offset().y, 500, 0.01);

  scroller->AnimateToItem(canvas->Find("Row20"), [&] { ++arrivals; });
  Frames(3);
  view->onBeginDrag.Raise();
  Frames();
  EXPECT_EQ(arrivals, 3);
  EXPECT_LT(view->Offset().y, 700);
}

}  // namespace
}  // namespace game
