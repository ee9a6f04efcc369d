/*
 * Paints the ground as coloured quads, spread over named layers below the dressing. `Paint` walks
 * downhill in rows, laying the slope, the wild snow on both sides and the dyed lines, and then
 * goes through the features for patches and cross lines. Corners are computed from their place
 * alone, so quads that share a corner agree on its position and colour. The lamp places are worked
 * out once and light the snow of both the slope and the land beside it.
 */
#include "game/race/look/scenery/slope_painter.h"

#include <numbers>

#include "engine/render/world/ground_renderer.h"

namespace game {
namespace {

using Corner = GroundRenderer::Corner;

constexpr float ROW_LENGTH = 4;
/// World units to one repeat of the snow's pictures and of a patch's. The tilted view shortens their length.
constexpr Vec2 SNOW_REPEAT(25, 35), PATCH_REPEAT(13, 18);
constexpr Vec2 MOTTLE_SIZE(8, 9);
constexpr int PISTE_COLUMNS = 6;
/// Beyond the slope's edge. The snow is pushed up in a bank between the first and the third.
constexpr std::array WILD_COLUMNS{0.f, 0.7f, 2.2f, 6.f, 11.f, SCENERY_BESIDE + 12};
constexpr float LAMP_REACH = 19;

constexpr float LINE_INSET = 1.3f, LINE_WIDTH = 0.5f;

constexpr int PATCH_SIDES = 36;
constexpr float PATCH_WOBBLE = 0.24f, PATCH_LOBES = 2.4f;

/// A ring of a patch, `inset` world units inside its outline.
struct Ring {
  float inset;
  Color color;
  /// For the side that faces away from the light.
  Color shaded = color;
};

// Rings run from the outside inwards. A negative inset lies outside the outline, where an alpha of
// 0 lets the patch fade into the snow.
constexpr std::array ICE_RINGS{Ring{-0.5f, {1, 1, 1, 0}}, Ring{-0.1f, {0.93f, 0.98f, 1, 0.9f}},
                               Ring{0.12f, {0.5f, 0.8f, 0.97f}, {0.36f, 0.66f, 0.92f}},
                               Ring{1.2f, {0.7f, 0.92f, 1}}};
constexpr std::array DEEP_SNOW_RINGS{Ring{-0.9f, {1, 1, 1, 0}, {0.6f, 0.7f, 0.93f, 0}},
                                     Ring{-0.1f, {0.9f, 0.94f, 1, 0.9f}, {0.66f, 0.76f, 0.93f}},
                                     Ring{0.5f, WHITE, {0.9f, 0.94f, 1}}, Ring{1.2f, WHITE}};
constexpr std::array GROOMED_RINGS{Ring{-0.3f, {1, 1, 1, 0}}, Ring{0.6f, WHITE}};

class SlopePainter {
 public:
  SlopePainter(Object& dressing, const TrackLayout& layout, const CourseTheme& theme)
      : dressing(dressing), layout(layout), theme(theme), lamps(LampPositions(layout, theme)) {}

  void Paint() {
    for (float y = SCENERY_ABOVE; y > layout.finishY - SCENERY_BELOW; y -= ROW_LENGTH) {
      PaintPiste(y);
      for (const float side : {-1.f, 1.f}) {
        PaintWild(y, side);
        // Rows start at 36 and step by 4, so one begins exactly at the start, y = 0. The last dyed
        // row can reach past the finish by less than a row.
        if (y <= 0 && y > layout.finishY) PaintSideLine(y, side);
      }
    }
    for (const Feature& feature : layout.features) PaintFeature(feature);
  }

 private:
  // Each layer named here must exist below the dressing and carry a `GroundRenderer`, as neither
  // lookup is checked.
  GroundRenderer& Layer(std::string_view name) const { return *dressing.Find(name)->Get<GroundRenderer>(); }

  /// `offset` is from the course line, which the grain of the snow follows. `relief` darkens or lightens it.
  Corner SnowCorner(const CourseTheme::Snow& snow, float offset, float y, float relief) const {
    const Vec2 position(layout.line.XAt(y) + offset, y);
    const float mottle = glm::smoothstep(0.05f, 0.75f, Mottle(position / MOTTLE_SIZE, layout.seed));
    // Noise of 0.4 becomes an even 0.5 after the smoothstep; a relief of -0.3 moves it to 0.2,
    // closer to the shaded colour.
    Color color = Lerp(snow.shade, snow.lit, mottle + relief);
    for (const Vec2& lamp : lamps) {
      // The light falls off smoothly: half strength at 9.5 units and none from 19 on, where the
      // smoothstep clamps to 0. Lamps are blended one after another, so overlapping ones draw
      // nearer to `lamplight` without passing it.
      color = Lerp(color, theme.lamplight,
                   glm::smoothstep(0.f, 1.f, 1 - glm::distance(lamp, position) / LAMP_REACH));
    }
    return {position, color, Vec2(offset, y) / SNOW_REPEAT};
  }

  void PaintPiste(float y) const {
    const auto corner = [&](int column, float rowY) {
      // Columns 0 to 6 map to -1 to 1. Both ends come out exactly, which the comparison with 1
      // below relies on to darken the edges.
      const float across = 2.f * static_cast<float>(column) / PISTE_COLUMNS - 1;
      return SnowCorner(theme.piste, across * layout.halfWidth, rowY, std::abs(across) == 1 ? -0.3f : 0);
    };
    GroundRenderer& layer = Layer("Piste");
    for (int i = 0; i < PISTE_COLUMNS; ++i) {
      layer.AddQuad(
          {corner(i, y), corner(i, y - ROW_LENGTH), corner(i + 1, y - ROW_LENGTH), corner(i + 1, y)});
    }
  }

  void PaintWild(float y, float side) const {
    const auto corner = [&](size_t column, float rowY) {
      // The dark foot and the bright second column make the flat quads look like a raised bank.
      const float relief = column == 0 ? -0.5f : column == 1 ? 0.7f : 0;
      // The first column has no distance from the edge, so the wild snow begins just where the
      // slope ends.
      return SnowCorner(theme.wild, side * (layout.halfWidth + WILD_COLUMNS[column]), rowY, relief);
    };
    GroundRenderer& layer = Layer("Wild");
    for (size_t i = 0; i + 1 < WILD_COLUMNS.size(); ++i) {
      layer.AddQuad(
          {corner(i, y), corner(i, y - ROW_LENGTH), corner(i + 1, y - ROW_LENGTH), corner(i + 1, y)});
    }
  }

  void PaintSideLine(float y, float side) const {
    // The default line colour is clear, and a theme that keeps it adds no quads.
    if (theme.line.a <= 0) return;
    const auto corner = [&](float u, float rowY) {
      // With u from 0 to 1 the line runs from 1.3 to 0.8 units inside the edge.
      return Corner{BesideSlope(layout, rowY, side, u * LINE_WIDTH - LINE_INSET), theme.line, {u, 0.5f}};
    };
    Layer("Dye").AddQuad({corner(0, y), corner(0, y - ROW_LENGTH), corner(1, y - ROW_LENGTH), corner(1, y)});
  }

  void PaintFeature(const Feature& feature) const {
    // Kinds that fall to the default leave no paint on the ground.
    switch (feature.kind) {
      case FeatureKind::Ice:
        return PaintPatch(Layer("Ice"), feature, ICE_RINGS);
      case FeatureKind::DeepSnow:
        return PaintPatch(Layer("DeepSnow"), feature, DEEP_SNOW_RINGS);
      case FeatureKind::Groomed:
        return PaintPatch(Layer("Groomed"), feature, GROOMED_RINGS);
      case FeatureKind::Split:
        return PaintCrossLine(Layer("SplitLines"), feature.position.y, 0.9f);
      case FeatureKind::Checkpoint:
        return PaintCrossLine(Layer("CheckpointLines"), feature.position.y, 1.6f);
      case FeatureKind::Finish:
        return PaintCrossLine(Layer("FinishLine"), feature.position.y, 3);
      default:
        return;
    }
  }

  /// A band across the slope, in which the layer's picture repeats as a square.
  void PaintCrossLine(GroundRenderer& layer, float y, float thickness) const {
    // Dividing by the thickness keeps the picture square: a half width of 9 and a thickness of 3
    // give u from -3 to 3, six repeats over 18 units.
    const auto corner = [&](float side, float v) {
      return Corner{BesideSlope(layout, y, side, 0) + Vec2(0, (v - 0.5f) * thickness),
                    theme.piste.lit,
                    {side * layout.halfWidth / thickness, v}};
    };
    layer.AddQuad({corner(-1, 0), corner(-1, 1), corner(1, 1), corner(1, 0)});
  }

  Corner PatchCorner(const Feature& patch, const Ring& ring, int step) const {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / PATCH_SIDES;
    const Vec2 way(std::cos(angle), std::sin(angle));
    // The noise is sampled along a circle, so the outline closes on itself when the last step
    // meets the first. The wobble stays within 0.88 to 1.12: a patch 10 wide has a half width of
    // 4.4 to 5.6.
    const float wobble = 1 + PATCH_WOBBLE * (Mottle(way * PATCH_LOBES + patch.position, layout.seed) - 0.5f);
    // The clamp stops an inset larger than the patch at the centre; otherwise the ring would come
    // out on the opposite side.
    const Vec2 position = patch.position + way * glm::max(patch.size * (wobble / 2) - ring.inset, 0.f);
    // Brighter than the snow round it, so that a patch reads at a glance in any light.
    const Color light = Lerp(theme.piste.lit, WHITE, 0.5f);
    // This is 1 where the outline faces the way the light travels and 0 where it faces the light.
    // The light needs some horizontal direction, since a zero vector cannot be normalized.
    const float shaded = 0.5f + 0.5f * glm::dot(way, glm::normalize(Vec2(theme.atmosphere.light.direction)));
    return {position, Lerp(ring.color, ring.shaded, shaded) * light, position / PATCH_REPEAT};
  }

  void PaintPatch(GroundRenderer& layer, const Feature& patch, std::span<const Ring> rings) const {
    for (size_t i = 0; i < rings.size(); ++i) {
      // The innermost ring is closed by one whose inset exceeds any radius, so its corners fall
      // together at the centre. A patch of 6 by 4 gets an inset of 10, against a reach of at most
      // 3.36.
      const Ring inner =
          i + 1 < rings.size() ? rings[i + 1] : Ring{patch.size.x + patch.size.y, rings[i].color};
      for (int step = 0; step < PATCH_SIDES; ++step) {
        layer.AddQuad({PatchCorner(patch, rings[i], step), PatchCorner(patch, rings[i], step + 1),
                       PatchCorner(patch, inner, step + 1), PatchCorner(patch, inner, step)});
      }
    }
  }

  Object& dressing;
  const TrackLayout& layout;
  const CourseTheme& theme;
  std::vector<Vec2> lamps;
};

}  // namespace

void PaintSlope(Object& dressing, const TrackLayout& layout, const CourseTheme& theme) {
  SlopePainter(dressing, layout, theme).Paint();
}

}  // namespace game
