/*
 * Builds the standing meshes of a course in one pass: the hut near the start, the hoarding at the
 * closed end, then whatever each feature of the layout calls for. The branches meet in `Stand`,
 * which creates an object, gives it a mesh and the theme's palette, and hands back the renderer
 * for further changes. Across is x, and y falls on the way downhill.
 */
#include "game/race/look/scenery/course_features.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/world/world_canvas.h"

namespace game {
namespace {

/// What is ridden over lies above the shadows and under the skier.
constexpr int RIDDEN_ORDER = WorldOrder::SHADOWS + 5;
constexpr float TUNNEL_WIDTH = 12, RIB_SPACING = 7;
constexpr float ROCK_WIDTH = 2.4f, CABIN_WIDTH = 4.7f, TREE_SCALE = 0.85f;
/// The width of one piece of a banner.
constexpr float BANNER_PIECE = 2;

struct JumpLook {
  FeatureKind kind;
  const char* mesh;
  /// The width that the mesh was made for.
  float width;
};

// `AddJump` searches this table by kind and stretches the mesh across from `width` to the
// feature's own width; length and height keep their scale.
constexpr JumpLook JUMP_LOOKS[] = {
    {FeatureKind::Snag, "course/snag", 6},          {FeatureKind::Drum, "course/drum", 3},
    {FeatureKind::Bump, "course/bump", 3},          {FeatureKind::SmallBridge, "course/small_bridge", 6},
    {FeatureKind::Bridge, "course/bridge", 9},      {FeatureKind::RockJump, "course/rock_jump", 6},
    {FeatureKind::LongJump, "course/long_jump", 9},
};

Mat4 Shifted(float x) {
  return glm::translate(Mat4(1), Vec3(x, 0, 0));
}

/// A row of `piece` that is exactly `width` wide.
Mesh Banner(const std::string& piece, float width) {
  // The count is rounded and the pieces are then stretched to fit. A width of 10.6 gives 5 pieces
  // with a step of 2.12, each scaled by 1.06. At least one piece is kept, or `step` would divide
  // by zero.
  const int count = std::max(1, RoundToInt(width / BANNER_PIECE));
  const float step = width / static_cast<float>(count);
  Mesh banner;
  for (int i = 0; i < count; ++i) {
    // Half a step is added because a piece is placed by its middle; the row as a whole is centred
    // on x = 0.
    const Mat4 place = Shifted((static_cast<float>(i) + 0.5f) * step - width / 2);
    banner.Append(*MeshAsset::Load(piece).Get(), glm::scale(place, Vec3(step / BANNER_PIECE, 1, 1)));
  }
  return banner;
}

class FeatureLooks {
 public:
  FeatureLooks(Object& parent, const TrackLayout& layout, const CourseTheme& theme)
      : parent(parent), layout(layout), theme(theme) {}

  void AddAll() const {
    Stand(MeshAsset::Load("course/start_hut"), {0, 4});
    Stand(MeshAsset(Banner("course/hoarding", 2 * layout.halfWidth)), OnLine(layout.finishY - RUN_OUT));
    for (const Feature& feature : layout.features) Add(feature);
  }

 private:
  Vec2 OnLine(float y) const { return {layout.line.XAt(y), y}; }

  MeshRenderer& Stand(MeshAsset mesh, Vec2 position, Vec3 scale = Vec3(1)) const {
    const Ref<Object> object = Object::Create("Look", parent);
    object->position = {position, 0};
    object->scale = scale;
    MeshRenderer& renderer = *object->Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.palette = theme.palette;
    return renderer;
  }

  void Add(const Feature& feature) const {
    const float y = feature.position.y;
    switch (feature.kind) {
      case FeatureKind::Tree:
        Stand(theme.tree, feature.position, Vec3(TREE_SCALE));
        break;
      case FeatureKind::Rock:
        Stand(theme.rock, feature.position, Vec3(feature.size.x / ROCK_WIDTH));
        break;
      case FeatureKind::Cabin:
        Stand(MeshAsset::Load("village/chalet"), feature.position, Vec3(feature.size.x / CABIN_WIDTH));
        break;
      case FeatureKind::Tunnel:
        AddTunnel(feature);
        break;
      case FeatureKind::Split:
        AddPosts("course/timing_post", y);
        break;
      case FeatureKind::Checkpoint:
        AddPosts("course/checkpoint_post", y);
        Stand(MeshAsset(Banner("course/bunting", 2 * layout.halfWidth)), OnLine(y));
        break;
      case FeatureKind::Finish:
        AddPosts("course/finish_post", y);
        Stand(MeshAsset(Banner("course/finish_banner", 2 * layout.halfWidth)), OnLine(y) + Vec2(0, 0.01f));
        Instantiate("Race/Look/Confetti", parent)->position = {OnLine(y), 0};
        break;
      default:
        AddJump(feature);
    }
  }

  void AddPosts(const std::string& mesh, float y) const {
    // The negative x scale mirrors the left post, so that the pair faces each other across the
    // slope.
    for (const float side : {-1.f, 1.f})
      Stand(MeshAsset::Load(mesh), BesideSlope(layout, y, side, 0), {side, 1, 1});
  }

  /// Open ribs, so that the skier stays in sight.
  void AddTunnel(const Feature& tunnel) const {
    // Both ends get a rib, so there is one more rib than gaps. A tunnel 20 long has 3 gaps and
    // ribs at -10, -3.3, 3.3 and 10 from its middle. At least one gap is needed, since `along`
    // divides by it.
    const int gaps = std::max(1, RoundToInt(tunnel.size.y / RIB_SPACING));
    for (int rib = 0; rib <= gaps; ++rib) {
      const float along = static_cast<float>(rib) / static_cast<float>(gaps) - 0.5f;
      Stand(theme.tunnel, tunnel.position + Vec2(0, along * tunnel.size.y),
            {tunnel.size.x / TUNNEL_WIDTH, 1, 1});
    }
  }

  void AddJump(const Feature& feature) const {
    const auto look = std::ranges::find(JUMP_LOOKS, feature.kind, &JumpLook::kind);
    // Kinds without a row, such as ice, end up here through the default branch and get no mesh.
    if (look == std::end(JUMP_LOOKS)) return;
    Stand(MeshAsset::Load(look->mesh), feature.position, {feature.size.x / look->width, 1, 1}).order =
        RIDDEN_ORDER;
  }

  Object& parent;
  const TrackLayout& layout;
  const CourseTheme& theme;
};

}  // namespace

void AddFeatureLooks(Object& dressing, const TrackLayout& layout, const CourseTheme& theme) {
  // The child `Features` has to exist already, as the result of the search is used unchecked.
  FeatureLooks(*dressing.Find("Features"), layout, theme).AddAll();
}

}  // namespace game
