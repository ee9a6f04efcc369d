#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/render/world/camera.h"
#include "engine/ui/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Pixel SNOW{255, 255, 255, 255}, SHADOW{0, 0, 0, 255}, RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};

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

}  // namespace
}  // namespace engine
