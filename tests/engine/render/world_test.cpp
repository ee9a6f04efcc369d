#include <unistd.h>

#include "engine/io/file.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/ground_renderer.h"
#include "engine/render/world/mesh_scatter.h"
#include "engine/render/world/settled_picture.h"
#include "engine/ui/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Pixel SNOW{255, 255, 255, 255}, SHADOW{0, 0, 0, 255}, RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255},
    GREEN{0, 255, 0, 255};

class WorldTest : public EngineTest {
 protected:
  WorldTest() {
    // Wider than the game, which therefore does not begin at the window's edge.
    Screen::SetWindowSize(window.Size().ToVec2());
  }

  void Draw() {
    Frames();
    renderer.Draw(window);
    picture = window.Capture();
  }

  Pixel At(Vec3 point) const {
    const glm::ivec2 pixel(Screen::Viewport().min +
                           camera->WorldToViewport(point) * Screen::Viewport().Size());
    return picture.At(pixel.x, picture.Size().height - 1 - pixel.y);
  }

  Window window{{.size = {400, 480}, .offscreen = true}};
  Renderer renderer;
  Bitmap picture;
  Ref<Camera> camera = Make(R"(
    position: [20, -30, 0]
    Camera: {orthographicSize: 10, tilt: 45, focus: [0.5, 0.7], clearColor: "#ffffff",
             atmosphere: {light: {direction: [1, 0, 1]}, shadow: "#000000"}})")
                           ->Get<Camera>();
};

TEST_F(WorldTest, NearMeshesHideFarOnesAndCastShadowsWhetherStillOrMoving) {
  const Ref<Object> near = Make(R"(
    position: [20, -34, 0]
    MeshRenderer: {mesh: {onGround: true, box: [2, 4, 2], at: [0, 2, 0], color: "#ff0000", glow: 1}})");
  Make(R"(
    position: [19, -31, 0]
    MeshRenderer: {mesh: {onGround: true, box: 2, at: [0, 1, 0], color: "#0000ff", glow: 1}})");
  for (const float turn : {0.f, 3.f, 3.f}) {
    near->rotation = FromEuler({0, 0, turn});
    Draw();
    EXPECT_EQ(At({19.5f, -32, -1}), RED);
    EXPECT_EQ(At({18.5f, -32, -1}), BLUE);
    EXPECT_EQ(At({23.5f, -34, 0}), SHADOW);
    EXPECT_EQ(At({17, -34, 0}), SNOW);
  }
}

TEST_F(WorldTest, ATranslucentFigureDoesNotShowItsHiddenParts) {
  Make(R"(
    position: [20, -34, 0]
    MeshGroup: {color: "#ffffff80", castsShadow: false}
    /Shell: {MeshRenderer: {mesh: {box: 4, color: "#ff0000", glow: 1}}}
    /Core: {MeshRenderer: {mesh: {box: 2, color: "#0000ff", glow: 1}}})");
  Draw();
  const Pixel seen = At({20, -34, 0});
  EXPECT_EQ(seen.r, 255);
  EXPECT_NEAR(seen.b, 127, 2);
}

TEST_F(WorldTest, SceneryInTheSettledPictureStillSortsWithAFigureThatMoves) {
  MeshScatter& scatter = *Make("MeshScatter: {}")->Get<MeshScatter>();
  const auto box = [&](const char* mesh) {
    return scatter.AddKind({.mesh = MeshAsset::FromNode(Node::Parse(mesh, "test.yaml"))});
  };
  // A tall red box in front of the figure, and a blue one behind it.
  scatter.Add({.kind = box(R"({onGround: true, box: [2, 4, 2], at: [0, 2, 0], color: "#ff0000", glow: 1})"),
               .position = {20, -36},
               .castsShadow = false});
  scatter.Add({.kind = box(R"({onGround: true, box: 2, at: [0, 1, 0], color: "#0000ff", glow: 1})"),
               .position = {20, -32},
               .castsShadow = false});
  const Ref<Object> figure = Make(R"(
    position: [20, -34, 0]
    MeshGroup: {castsShadow: false}
    /Body: {MeshRenderer: {mesh: {onGround: true, box: [1, 5, 1], at: [0, 2.5, 0], color: "#00ff00", glow: 1}}})");
  // The second frame shows the picture that the first painted.
  for (const float x : {20.f, 20.4f}) {
    SCOPED_TRACE(x);
    figure->position.x = x;
    Draw();
    EXPECT_EQ(At({x, -36, -4}), RED);
    EXPECT_EQ(At({x, -34, -4.5f}), GREEN);
    EXPECT_EQ(At({x, -32, -2}), GREEN);
    EXPECT_EQ(At({19.2f, -32, -2}), BLUE);
  }
}

TEST_F(WorldTest, ASettledStillIsPaintedAgainOnlyWhereAFigureLiesUnderIt) {
  MeshScatter& scatter = *Make("MeshScatter: {}")->Get<MeshScatter>();
  // A long see-through red box in front of a figure that reaches under its left end only.
  scatter.Add({.kind = scatter.AddKind(
                   {.mesh = MeshAsset::FromNode(Node::Parse(
                        R"({onGround: true, box: [8, 4, 1], at: [0, 2, 0], color: "#ff0000", glow: 1})",
                        "test.yaml"))}),
               .position = {20, -36},
               .tint = Color(1, 1, 1, 0.5f),
               .castsShadow = false});
  Make(R"(
    position: [17, -34, 0]
    MeshGroup: {castsShadow: false}
    /Body: {MeshRenderer: {mesh: {onGround: true, box: [1, 5, 1], at: [0, 2.5, 0], color: "#00ff00", glow: 1}}})");
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    Draw();
    // In front of the figure, half of each.
    const Pixel over = At({17, -36, -3.5f});
    EXPECT_NEAR(over.r, 128, 3);
    EXPECT_NEAR(over.g, 128, 3);
    // Over the snow, as the picture has it: painted once, not twice.
    const Pixel alone = At({23, -36, -3.5f});
    EXPECT_EQ(alone.r, 255);
    EXPECT_NEAR(alone.g, 128, 3);
  }
}

TEST_F(WorldTest, TheGroundIsPaintedOnceForManyFramesWhereverTheViewGoes) {
  // Squares of two units in two colours, and one more added later.
  GroundRenderer& ground = *Make("GroundRenderer: {order: -100}")->Get<GroundRenderer>();
  const auto isRed = [](int x, int y) { return (x + y) / 2 % 2 == 0; };
  const auto square = [&](int x, int y, Color color) {
    const auto corner = [&](int dx, int dy) { return GroundRenderer::Corner{{x + dx, y + dy}, color}; };
    ground.AddQuad({corner(0, 0), corner(2, 0), corner(2, 2), corner(0, 2)});
  };
  for (int x = -10; x < 50; x += 2) {
    for (int y = -110; y < 10; y += 2) square(x, y, isRed(x + 10, y + 110) ? Color{1, 0, 0} : Color{0, 0, 1});
  }
  const auto expectSquares = [&](const char* when) {
    SCOPED_TRACE(when);
    const Vec3 focus = camera->Owner().WorldPosition();
    for (int x = -4; x <= 4; x += 2) {
      for (int y = -8; y <= 4; y += 4) {
        const glm::ivec2 corner = glm::ivec2(glm::floor(Vec2(focus) / 2.f)) * 2 + glm::ivec2(x, y);
        const Pixel expected = isRed(corner.x + 10, corner.y + 110) ? RED : BLUE;
        EXPECT_EQ(At({Vec2(corner) + 1.f, 0}), expected) << corner.x << " " << corner.y;
      }
    }
  };

  Draw();
  expectSquares("first");
  const int painting = gl::DrawCalls();
  camera->Owner().position += Vec3(0.05f, -0.1f, 0);
  Draw();
  expectSquares("a step on");
  EXPECT_LT(gl::DrawCalls(), painting);
  for (const float step : {-8.f, -8.f, -8.f}) {
    camera->Owner().position.y += step;
    Draw();
    expectSquares("farther down the slope");
  }
  // Steadily, so that the next picture is painted in slices while this one is shown.
  for (int frame = 0; frame < 60; ++frame) {
    camera->Owner().position += Vec3(0.1f, -0.6f, 0);
    camera->orthographicSize *= 1.002f;
    Draw();
    expectSquares("racing on");
  }
  camera->orthographicSize = 11;
  Draw();
  expectSquares("zoomed out");

  const Vec2 spot = Vec2(camera->Owner().WorldPosition()) + Vec2(3, -3);
  square(static_cast<int>(spot.x), static_cast<int>(spot.y), {0, 1, 0});
  Draw();
  EXPECT_EQ(At({Vec2(glm::floor(spot)) + 1.f, 0}), (Pixel{0, 255, 0, 255}));
}

TEST_F(WorldTest, ASettledPictureIsPaintedASliceAFrameAheadOfAViewThatMovesSteadily) {
  window.BeginFrame();
  Painter painter;
  painter.Begin(window.Size(), 1, WHITE);
  SettledPicture settled;
  const auto paint = [&](const WorldView& view, size_t version) {
    const std::optional<SettledPicture::Slice> slice = settled.Plan(view, version);
    if (slice) settled.Paint(painter, *slice, WHITE, [] {});
    return slice ? slice->endRow - slice->firstRow : 0;
  };
  // Down the slope at about a fifth of the room ahead a second, zooming in, not at all, and out.
  WorldView view({0, 0, 0}, {0.5f, 0.7f}, 45, 10, {270, 480});
  const auto onwards = [&](float zoom) {
    view.focus += Vec3(0.05f, -0.6f, 0);
    view.pixelsPerUnit *= zoom;
    return view;
  };
  // The whole picture is 720 rows.
  EXPECT_EQ(paint(view, 1), 720);
  int painted = 0;
  for (const float zoom : {1.f, 1.001f, 1.f, 0.999f, 1.001f}) {
    SCOPED_TRACE(zoom);
    for (int frame = 1; frame < 200; ++frame) {
      const int rows = paint(onwards(zoom), 1);
      EXPECT_LE(rows, 72) << frame;
      painted += rows;
    }
  }
  // Not once, but many pictures, all in slices.
  EXPECT_GT(painted, 10 * 720);
  // A view that jumps, or a change in what is settled, cannot wait.
  view.focus.y -= 100;
  EXPECT_EQ(paint(view, 1), 720);
  EXPECT_EQ(paint(view, 2), 720);
}

TEST_F(WorldTest, AMirroredGroundShowsTheWholeOfAPictureFromAQuarter) {
  // A picture turned over about its middle lines, from a quarter that is not: blocks of four colours.
  const Pixel colors[] = {RED, GREEN, BLUE, SHADOW};
  Bitmap whole({16, 16});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x)
      whole.At(x, y) = colors[std::min(x, 15 - x) / 4 + std::min(y, 15 - y) / 4 * 2];
  }
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("sheet-{}.png", getpid());
  whole.SavePng(file);
  const Sprite sheetPicture = Sprite::FromBytes(File::Read(file));
  std::filesystem::remove(file);

  const auto show = [&](bool mirrored) {
    const Ref<Object> sheet =
        Make(fmt::format("GroundRenderer: {{filtered: false, mirrored: {}}}", mirrored));
    GroundRenderer& ground = *sheet->Get<GroundRenderer>();
    ground.sprite = sheetPicture;
    const Vec2 focus(camera->Owner().WorldPosition());
    const auto corner = [&](float dx, float dy) {
      return GroundRenderer::Corner{focus + Vec2(dx, dy) * 7.f, WHITE, (Vec2(dx, dy) + 1.f) * 1.3f};
    };
    ground.AddQuad({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    Draw();
    sheet->Destroy();
    return picture;
  };
  const Bitmap expected = show(false), shown = show(true);
  int same = 0;
  for (int y = 0; y < shown.Size().height; ++y) {
    for (int x = 0; x < shown.Size().width; ++x) same += shown.At(x, y) == expected.At(x, y);
  }
  // Texels may fall otherwise where a pixel's centre meets their edge.
  EXPECT_GT(same, shown.Size().width * shown.Size().height * 99 / 100);
}

}  // namespace
}  // namespace engine
