/*
 * Draws small scenes into an offscreen window and compares single pixels of the captured frame
 * with colours worked out by hand. The usual path is Show, which builds a canvas from markup, runs
 * the engine and calls Draw; Draw renders and captures, and At reads that capture by canvas
 * coordinates. A scene changed after Show needs another Draw before At can see the change. Some
 * tests leave pixels aside and look at draw calls, cached pictures, decoded sprites or text
 * measurements.
 */
#include "engine/render/renderer.h"

#include "engine/data/assets.h"
#include "engine/render/picture_cache.h"
#include "engine/render/window.h"
#include "engine/text/font.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/memory_assets.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Pixel RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, DARK{0, 0, 0, 255};

// Allows a difference of 3 in red, green and blue, for blends that round. Alpha is not compared,
// so an expected pixel may leave it out.
MATCHER_P(IsAbout, expected, "") {
  return std::max(
             {std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 3;
}

class RendererTest : public EngineTest {
 protected:
  RendererTest() { Screen::SetWindowSize(window.Size().ToVec2()); }

  /// `children` go on a black canvas.
  Ref<Object> Show(const std::string& children) {
    // The text is joined as it stands, so `children` must be top-level keys without indentation.
    const Ref<Object> canvas = Make("Canvas: {}\nImage: {color: '#000000'}\n" + children);
    Frames();
    Draw();
    return canvas;
  }

  void Draw() {
    renderer.Draw(window);
    picture = window.Capture();
  }

  /// An alphabet for every text size from `smallest` up to `end`, to fill the picture atlas.
  static void AddAlphabets(const Ref<Object>& canvas, int smallest, int end) {
    // With minSize equal to size and no wrapping, a text cannot shrink to a size that another one
    // already uses. `end` is left out: 300 to 340 gives 40 sizes of 26 letters.
    for (int size = smallest; size < end; ++size) {
      Make(fmt::format("Text: {{text: ABCDEFGHIJKLMNOPQRSTUVWXYZ, wrap: false, size: {0}, minSize: {0}}}",
                       size))
          ->SetParent(canvas);
    }
  }

  /// The pixel at a point of the canvas.
  Pixel At(float x, float y) const {
    // Canvas pixels count upwards from the bottom, bitmap rows downwards from the top: pixel.y 0
    // is row height - 1.
    const glm::ivec2 pixel(Screen::CanvasToPixel({x, y}));
    return picture.At(pixel.x, picture.Size().height - 1 - pixel.y);
  }

  // Declared before the renderer, so it is built first and destroyed last.
  Window window{{.offscreen = true}};
  Renderer renderer;
  Bitmap picture;
};

TEST_F(RendererTest, AppliesOrderGroupAlphaAndMasks) {
  Show(R"(
/Lifted: {y: 600, size: 100, Canvas: {order: 1}, Image: {color: '#0000ff'}}
/Later: {y: 600, size: 200, Image: {color: '#ff0000'}}
/Faded: {y: 300, size: 100, CanvasGroup: {alpha: 0.5}, /Inner: {Image: {color: '#ff000080'}}}
/Window: {size: 100, Mask: {}, /Turned: {size: 400, rotation: 30, Image: {color: '#ff0000'}}}
/Lit: {y: -300, size: 100, Image: {color: '#ff0000'}, /Light: {Image: {color: '#0000ff', additive: true}}})");
  // Lifted comes earlier in the tree, but its order of 1 puts it above Later. It ends at x = 50,
  // so at 80 Later shows.
  EXPECT_EQ(At(0, 600), BLUE);
  EXPECT_EQ(At(80, 600), RED);
  // The colour's alpha 0x80 is about a half and the group halves it again: 255 * 0.5 * 0.5 is
  // about 64 over black.
  EXPECT_THAT(At(0, 300), IsAbout(Pixel{64, 0, 0}));
  // The mask ends at 50, while the turned square inside it reaches far beyond, so only the
  // clipping can make 52 dark.
  EXPECT_EQ(At(48, 48), RED);
  EXPECT_EQ(At(52, 48), DARK);
  EXPECT_EQ(At(0, -300), (Pixel{255, 0, 255, 255}));
}

TEST_F(RendererTest, ClearsTheScreenUnlessAnOpaquePictureCoversIt) {
  const Ref<Object> canvas = Make(R"(Canvas: {}
/Cover: {size: [1200, 2000], Image: {color: '#ff0000'}}
/Square: {y: 800, size: 100, Image: {color: '#0000ff'}}
/Veil: {size: [1200, 2000], Image: {color: '#ff000080'}})");
  const auto drawnWith = [&](const std::string& shown) {
    for (const Ref<Object>& child : canvas->Children()) child->SetActive(child->name == shown);
    Frames();
    Draw();
    return std::array{At(0, 0), At(0, 800)};
  };
  const Pixel backdrop{5, 8, 23, 255};
  EXPECT_THAT(drawnWith("Cover"), ElementsAre(RED, RED));
  // Square leaves the middle uncovered, so the red of the frame before must have been cleared to
  // the backdrop there.
  EXPECT_THAT(drawnWith("Square"), ElementsAre(IsAbout(backdrop), BLUE));
  EXPECT_THAT(drawnWith("Cover"), ElementsAre(RED, RED));
  // The veil covers everything but lets half through, so it needs a cleared screen beneath: 0.5 *
  // 255 + 0.5 * 5 = 130 in red.
  EXPECT_THAT(drawnWith("Veil"), Each(IsAbout(Pixel{130, 4, 12, 255})));
}

TEST_F(RendererTest, FillsFromTheRightSideAndWayRound) {
  Show(R"(
/Bar: {y: 400, size: 200, Image: {color: '#ff0000', fill: horizontal, fillAmount: 0.25, fillReversed: true}}
/Pie: {size: 200, Image: {color: '#ff0000', fill: radial, fillAmount: 0.625}}
/Back: {y: -400, size: 200, Image: {color: '#ff0000', fill: radial, fillAmount: 0.125, fillReversed: true}})");
  // Bar fills its right quarter, from x = 50 to 100. Pie goes clockwise from the top through 0.625
  // * 360 = 225 degrees, which takes in (-20, -80) at 194 but not (-80, -20) at 256. Back goes the
  // other way through 45 degrees.
  for (Vec2 filled : {Vec2(60, 400), {20, 80}, {80, -20}, {-20, -80}, {-20, -320}})
    EXPECT_EQ(At(filled.x, filled.y), RED);
  for (Vec2 empty : {Vec2(40, 400), {-80, -20}, {-20, 80}, {-80, -380}, {20, -320}})
    EXPECT_EQ(At(empty.x, empty.y), DARK);
}

TEST_F(RendererTest, BlursAndSpotlightsWhatIsBehind) {
  Show(R"(
/Half: {left: 0, right: 50%, Image: {color: '#ff0000'}}
/Blur: {top: 0, height: 600, Blur: {size: 40}}
/Veil: {bottom: 0, height: 600, Spotlight: {center: [-300, -660], color: '#0000ff'}})");
  EXPECT_EQ(At(8, 0), DARK);
  // Red ends at x = 0, so any red at x = 8 has been spread there by the blur; outside the blur the
  // same column stays dark.
  EXPECT_GT(At(8, 700).r, 40);
  EXPECT_THAT(At(-300, 700), IsAbout(RED));
  EXPECT_EQ(At(-300, -660), RED);
  EXPECT_EQ(At(-300, -820), BLUE);
  EXPECT_EQ(At(530, -950), BLUE);
}

TEST_F(RendererTest, DrawsAClippedListOfPicturesAndTextsInOneCall) {
  Show("");
  // The black background alone gives the baseline; masks, icons, grey pictures, outlines and
  // underlines may add one call in all.
  const int callsForBackground = gl::DrawCalls();
  Show(R"(
/Row${n}:
  repeat: 30
  size: [900, 100]
  Mask: {}
  Image: ui/row
  /Icon: {size: 160, Image: {sprite: icons/coin, grayscale: true}}
  /Label: {Text: {text: "<u>Row</u> ${n} <sprite=1>", outline: 3, shadow: [0, -3]}})");
  EXPECT_EQ(gl::DrawCalls(), callsForBackground + 1);
}

TEST_F(RendererTest, AnUnderlineLeavesOutTheSpaceThatEndsALine) {
  const Ref<Object> canvas = Show(R"(
/Label: {size: [300, 200], Text: {text: "<u>Abcd efghijkl</u>", size: 60, align: top-left, color: '#ffffff'}})");
  const Text& text = *canvas->Find("Label")->Get<Text>();
  // Caret 4 stands before the space and caret 5 before the "e" that follows it.
  const Rect beforeSpace = text.Caret(4), word = text.Caret(2);
  ASSERT_LT(text.Caret(5).min.y, beforeSpace.min.y) << "the second word must begin the next line";
  // Halfway down the underline, beneath the middle of a letter and of the space after the first word.
  const float y = beforeSpace.min.y + (Font::DESCENT - 0.13f) * text.size;
  EXPECT_NE(At(word.min.x, y), DARK);
  EXPECT_EQ(At(beforeSpace.min.x + 0.12f * text.size, y), DARK);
}

TEST_F(RendererTest, LooksTheSameWhenTheAtlasFillsUpInTheMiddleOfAFrame) {
  const Ref<Object> canvas = Show("/Coin: {y: 700, size: 160, Image: icons/coin}");
  const Pixel coin = At(0, 700);
  AddAlphabets(canvas, 300, 340);
  Draw();
  // Without this check, a coin that was never drawn would pass, as dark equals dark.
  EXPECT_NE(coin, DARK);
  EXPECT_EQ(At(0, 700), coin);
}

TEST_F(RendererTest, AScreenWithAWorldStartsWithASmallAtlasThatGrowsWithoutLosingAPicture) {
  // A camera in the scene is what makes this a screen with a world.
  Make("Camera: {orthographicSize: 10}");
  const Ref<Object> canvas = Show("/Coin: {y: 700, size: 160, Image: icons/coin}");
  const Pixel coin = At(0, 700);
  AddAlphabets(canvas, 120, 140);
  Draw();
  Draw();
  EXPECT_NE(coin, DARK);
  EXPECT_EQ(At(0, 700), coin);
}

TEST_F(RendererTest, AScreenWithAWorldFreesTheLargePicturesThatItNoLongerDrawsAndMenusKeepThem) {
  const Sprite once = Sprite::Load("flags/FRA"), always = Sprite::Load("flags/GBR");
  for (const bool world : {true, false}) {
    // Flags do not fit in so small an atlas.
    PictureCache pictures({256, 256}, [] {});
    pictures.Shed(world);
    // Five seconds at 60 frames a second.
    for (int frame = 0; frame < 300; ++frame) {
      pictures.BeginFrame(window.Size());
      // Asked for in the first frame alone, while the other flag is asked for in all 300.
      if (frame == 0) pictures.Find(once, 1, false);
      pictures.Find(always, 1, false);
    }
    pictures.BeginFrame(window.Size());
    EXPECT_EQ(pictures.LargePictureCount(), world ? 1 : 2) << (world ? "world" : "menu");
  }
}

TEST_F(RendererTest, ABundlesPictureIsStillDrawnAfterTheBundleIsTakenAway) {
  const auto bundle = std::make_shared<MemoryAssets>(
      MemoryAssets::Files{{"art/bundled/flag.png", Assets::Read("art/flags/FRA.png")},
                          {"art/bundled/flag.meta", Assets::Read("art/flags/FRA.meta")}});
  Assets::Mount(bundle);
  const Sprite flag = Sprite::Load("bundled/flag");
  Assets::Unmount(bundle);
  EXPECT_FALSE(Sprite::Exists("bundled/flag"));
  // Decoded only now, with the bundle already unmounted, so the sprite cannot look its file up by
  // path any more.
  const Bitmap picture = flag.Decode();
  EXPECT_EQ(picture.Size(), Sprite::Load("flags/FRA").Decode().Size());
  EXPECT_NE(picture.Data()[picture.Size().width * picture.Size().height / 2].a, 0);
}

TEST_F(RendererTest, TakesOnlyWholePicturesOfASensibleSizeFromDownloads) {
  const std::string png = Assets::Read("art/flags/FRA.png");
  std::string huge = png;
  // In a PNG the width is a big-endian number at bytes 16 to 19, so a 1 in byte 17 makes the
  // picture at least 65536 wide.
  huge[17] = 1;
  // The last entry gives its length of 12, as its zero bytes would otherwise end the string early.
  for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2), huge,
                                 std::string("\xff\xd8\xff\xe0\0\0\0\0\0\0\0\0", 12)}) {
    EXPECT_FALSE(Sprite::FromBytes(bad));
  }
  Show("/Flag: {size: 300, Image: {}}")->Find("Flag")->Get<Image>()->sprite = Sprite::FromBytes(png);
  Draw();
  EXPECT_GT(At(-120, 0).b, At(-120, 0).r);
  EXPECT_GT(At(120, 0).r, At(120, 0).b);
}

TEST_F(EngineTest, TextFollowsItsFieldsAndFindsItsLinks) {
  const Ref<Text> label = Make("size: [600, 100]\nText: 'Read <link=terms>the terms</link>'")->Get<Text>();
  EXPECT_EQ(label->LinkAt(label->FindLink("the terms").value()), "terms");
  EXPECT_EQ(label->LinkAt(label->Caret(0).Center()), std::nullopt);

  const float width = label->PreferredWidth();
  // No frame runs between the change and the checks, so the text must lay itself out again when
  // asked.
  label->upperCase = true;
  EXPECT_EQ(label->VisibleText(), "READ THE TERMS");
  EXPECT_GT(label->PreferredWidth(), width);
  EXPECT_FALSE(label->Overflows());
  label->Owner().SetSize({60, 30});
  EXPECT_TRUE(label->Overflows());
}

}  // namespace
}  // namespace engine
