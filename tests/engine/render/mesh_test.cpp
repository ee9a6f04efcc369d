/*
 * Checks meshes built from YAML, the sharing of loaded assets, and the projection of meshes into
 * lit figures and ground shadows. Parse goes through the same node reader as asset files and gives
 * its text a file name, so errors can be compared by place. Geometry is judged by its volume,
 * which is sensitive to both holes and triangles facing the wrong way.
 */
#include <numbers>

#include "engine/data/assets.h"
#include "engine/render/mesh/figure.h"
#include "engine/render/mesh/mesh_asset.h"
#include "support/engine_test.h"
#include "support/memory_assets.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

MeshAsset Parse(const std::string& yaml) {
  return MeshAsset::FromNode(Node::Parse(yaml, "test.yaml"));
}

/// Right only for a closed mesh whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
  // The shift does not change the volume of a closed mesh, but it does change the sum when a face
  // is missing or turned, even one whose plane passes through the origin and would otherwise add
  // nothing.
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(3, 5, 7); };
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // A triangle and the origin span a tetrahedron with this signed volume; the parts outside the
    // mesh cancel out.
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

using MeshTest = EngineTest;

TEST_F(MeshTest, ShapesAreClosedAndFaceOutwards) {
  constexpr float PI = std::numbers::pi_v<float>;
  // The capsule's axis from the origin to (0, 3, 4) is 5 long, the extruded L has an area of 3 and
  // a depth of 2, and the last case is 2 mirrored boxes times 3 repeats. With 64 sides, round
  // shapes lose less than the 1% allowed.
  const std::pair<const char*, float> cases[] = {
      {"{box: [1, 2, 3]}", 6},
      {"{box: [1, 2, 3], round: 0.05}", 5.98f},
      {"{sphere: 1, sides: 64}", 4 * PI / 3},
      {"{cone: 1, height: 3, sides: 64, flat: true}", PI},
      {"{cylinder: 1, from: [0, 2, 0], to: [0, 0, 0], sides: 64}", 2 * PI},
      {"{capsule: 1, to: [0, 3, 4], sides: 64}", 5 * PI + 4 * PI / 3},
      {"{extrusion: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
      {"{box: 1, at: [2, 0, 0], mirror: true, repeat: {count: 3, offset: [0, 2, 0]}, onGround: true}", 6},
  };
  for (const auto& [yaml, volume] : cases)
    EXPECT_NEAR(VolumeOf(*Parse(yaml).Get()), volume, volume * 0.01f) << yaml;
}

TEST_F(MeshTest, MistakesNameTheirPlace) {
  // A mesh that refers to itself, which loading must notice instead of recursing without end.
  MemoryAssets::Mount({{"meshes/loop.yaml", "{mesh: loop}"}});
  const std::pair<const char*, const char*> cases[] = {
      {"parts:\n- {box: 1}\n- {boks: 1}", "test.yaml:3"},
      {"{height: 2}", "expected a box"},
      {"{sphere: 1, sides: 2}", "3 to 64"},
      {"{box: 1, color: undeclared}", "color"},
      {"{mesh: absent}", "no mesh \"absent\""},
      {"{mesh: loop}", "contains itself"},
  };
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT([&] { Parse(yaml); }, ThrowsMessage<DataError>(HasSubstr(message))) << yaml;
  }
}

TEST_F(MeshTest, EveryPackedMeshLoads) {
  const std::string folder = "meshes/";
  for (const std::string& path : Assets::List(folder)) {
    // Cuts off folder and extension: "meshes/nature/fir.yaml" is loaded as "nature/fir".
    EXPECT_GT(MeshAsset::Load(path.substr(folder.size(), path.rfind('.') - folder.size())).Radius(), 0)
        << path;
  }
}

TEST_F(MeshTest, ALoadedMeshIsSharedWhileHeldAndReadAfreshOnceLetGo) {
  MeshAsset fir = MeshAsset::Load("nature/fir");
  EXPECT_EQ(MeshAsset::Load("nature/fir").Get(), fir.Get());
  // Ids are compared after the reload because a new mesh may be given the address of the freed
  // one.
  const size_t id = fir.Get()->id;
  fir = {};
  const MeshAsset again = MeshAsset::Load("nature/fir");
  EXPECT_NE(again.Get()->id, id);
  EXPECT_GT(again.Radius(), 0);
}

TEST_F(MeshTest, AFigureShowsOnlyNearFacesInThePalettesColours) {
  const MeshAsset cube = Parse("{colors: {suit: '#ff0000'}, box: 2, color: suit, glow: 1}");
  const Palette palette{{"suit", {0, 1, 0}}};
  for (const float mirror : {1.f, -1.f}) {
    Mat4 placement(1);
    // A negative scale reverses the winding of the triangles, and the near face must still be the
    // one chosen.
    placement[0][0] = mirror;
    const MeshPiece piece{cube.Get(), placement, &palette};
    const Figure figure = Figure::Lit({&piece, 1}, {});
    // Two triangles, so one face of the cube: the one at z -1, nearest to the viewer. Its green
    // comes from the palette, which overrides the red declared in the mesh.
    ASSERT_EQ(figure.indices.size(), 6u);
    EXPECT_EQ(figure.vertices[figure.indices[0]].position.z, -1);
    EXPECT_EQ(figure.vertices[figure.indices[0]].color, (Pixel{0, 255, 0, 255}));
  }
}

TEST_F(MeshTest, AShadowFallsOnTheGroundAlongTheLight) {
  const Vec3 shadow = PlanarShadow({2, -1, 1}) * Vec3(10, 10, -3);
  // The point is 3 above the ground at z 0, since up is negative z. Following the light three
  // times gives 10 + 6 and 10 - 3.
  EXPECT_NEAR(glm::distance(shadow, Vec3(16, 7, 0)), 0, 1e-4f);
}

}  // namespace
}  // namespace engine
