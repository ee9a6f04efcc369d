/*
 * Turns mesh pieces into one flat list of coloured vertices and viewer-facing triangles, on the
 * processor. `Lit` and `Silhouette` both run each piece through `Project`, which appends white
 * vertices and the indices that survive culling. `Lit` then goes over the same vertices again and
 * replaces the white with colours from a `Lamp`. The bounds are taken last, when all pieces are
 * in.
 */
#include "engine/render/mesh/figure.h"

#include <limits>

namespace engine {
namespace {

/// Light reaches this far round the shaded side, which keeps small round things readable.
constexpr float LIGHT_WRAP = 0.25f;
/// Faces turned to the viewer get this share more of the ambient light than those seen edge-on.
constexpr float FILL = 0.25f;
// Each squaring doubles the exponent, so four raise the highlight to the 16th power: 0.9 falls to
// about 0.19.
constexpr int HIGHLIGHT_SQUARINGS = 4;
/// A lower light would cast endless shadows.
constexpr float MIN_LIGHT_DESCENT = 0.1f;

Vec3 Rgb(Color color) {
  return {color.r, color.g, color.b};
}

/// A light in the picture's axes.
class Lamp {
 public:
  // The direction is negated because it says how the light travels. The viewer lies towards -z, so
  // `halfway` is midway between light and viewer, where a surface shines most.
  explicit Lamp(const FigureView& view)
      : towardsLight(-glm::normalize(view.axes * view.light.direction)),
        halfway(glm::normalize(towardsLight + Vec3(0, 0, -1))),
        color(Rgb(view.light.color)),
        ambient(Rgb(view.light.ambient)) {}

  Pixel Shade(Vec3 base, const MeshPaint& paint, Vec3 normal) const {
    // Shifts the zero point past the edge of the shaded side: a dot product of 1 stays 1, 0 gives
    // 0.2, and -0.25 or less gives 0.
    const float diffuse = std::max(0.f, (glm::dot(normal, towardsLight) + LIGHT_WRAP) / (1 + LIGHT_WRAP));
    // A normal facing the viewer has z = -1 and gets 1.125 of the ambient light, one seen edge-on
    // 0.875.
    const Vec3 light = ambient * (1 - FILL / 2 - FILL * normal.z) + color * diffuse;
    float highlight = std::max(0.f, glm::dot(normal, halfway));
    for (int i = 0; i < HIGHLIGHT_SQUARINGS; ++i) highlight *= highlight;
    // Glow moves the light towards 1, so at a glow of 1 the base colour shows unshaded. The
    // highlight is added on top in the lamp's colour, whatever the base.
    const Vec3 lit = base * (light + (1.f - light) * paint.glow) + color * (highlight * paint.gloss);
    const Vec3 bytes = glm::clamp(lit, 0.f, 1.f) * 255.f;
    return {static_cast<uint8_t>(bytes.r), static_cast<uint8_t>(bytes.g), static_cast<uint8_t>(bytes.b), 255};
  }

 private:
  Vec3 towardsLight, halfway, color, ambient;
};

std::vector<Vec3> BaseColors(const MeshPiece& piece) {
  std::vector<Vec3> colors;
  for (const MeshPaint& paint : piece.mesh->paints) colors.push_back(Rgb(piece.ColorOf(paint)));
  return colors;
}

/// Adds the piece's vertices, in white, and the triangles that face the viewer.
void Project(Figure& figure, const MeshPiece& piece, const glm::mat3& axes, float eyeDistance) {
  // Earlier pieces may already be in the figure, so this piece's indices are shifted past their
  // vertices.
  const auto first = static_cast<uint32_t>(figure.vertices.size());
  const glm::mat3 linear = axes * glm::mat3(piece.placement);
  const Vec3 origin = axes * Vec3(piece.placement[3]);
  for (const MeshVertex& vertex : piece.mesh->vertices) {
    Vec3 position = linear * vertex.position + origin;
    if (eyeDistance > 0) {
      // With the eye at 10, a point at z = 10 shrinks to half and gets depth 5. Depth made this
      // way keeps its order and keeps flat faces flat. The floor of a tenth of the distance limits
      // magnification to 10 for points near or behind the eye.
      const float magnification = eyeDistance / std::max(eyeDistance + position.z, eyeDistance / 10);
      position = {Vec2(position) * magnification, eyeDistance * (1 - magnification)};
    }
    figure.vertices.push_back({position, {255, 255, 255, 255}});
  }

  // A mirroring placement reverses the corners' order on the picture, so the facing test is
  // reversed with it.
  const float winding = glm::determinant(glm::mat3(piece.placement)) < 0 ? -1 : 1;
  const std::vector<uint32_t>& indices = piece.mesh->indices;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const uint32_t a = first + indices[i], b = first + indices[i + 1], c = first + indices[i + 2];
    const Vec3 ab = figure.vertices[b].position - figure.vertices[a].position;
    const Vec3 ac = figure.vertices[c].position - figure.vertices[a].position;
    // Twice the signed area on the picture. Triangles seen exactly edge-on have 0 and are dropped
    // as well.
    if (winding * (ab.x * ac.y - ab.y * ac.x) >= 0) continue;
    for (uint32_t index : {a, b, c}) figure.indices.push_back(index);
  }
}

Rect BoundsOf(const Figure& figure) {
  // Without a visible triangle the loop's extreme starting values must not get out. Otherwise all
  // vertices count, even those of culled faces.
  if (figure.indices.empty()) return {};
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Figure::Vertex& vertex : figure.vertices) {
    bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
  }
  return bounds;
}

// Such a placement has no inverse, which `Lit` needs for its normals.
bool IsFlattened(const MeshPiece& piece) {
  return glm::determinant(glm::mat3(piece.placement)) == 0;
}

}  // namespace

Color MeshPiece::ColorOf(const MeshPaint& paint) const {
  // A slot missing from the palette falls back to the paint's own colour; the tint applies in each
  // case.
  if (!palette || paint.slot.empty()) return paint.color * tint;
  const auto entry = palette->find(paint.slot);
  return (entry == palette->end() ? paint.color : entry->second) * tint;
}

Figure Figure::Lit(std::span<const MeshPiece> pieces, const FigureView& view) {
  const Lamp lamp(view);
  Figure figure;
  for (const MeshPiece& piece : pieces) {
    if (IsFlattened(piece)) continue;
    // `Project` appends one vertex per mesh vertex in mesh order, so counting up from here pairs
    // each with its colour.
    size_t next = figure.vertices.size();
    Project(figure, piece, view.axes, view.eyeDistance);
    const std::vector<Vec3> colors = BaseColors(piece);
    // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
    // halves a normal's x. Lengths change, hence the `normalize` below.
    const glm::mat3 normalAxes = view.axes * glm::transpose(glm::inverse(glm::mat3(piece.placement)));
    for (const MeshVertex& vertex : piece.mesh->vertices) {
      figure.vertices[next++].color =
          lamp.Shade(colors[vertex.paint] * vertex.shade, piece.mesh->paints[vertex.paint],
                     glm::normalize(normalAxes * vertex.normal));
    }
  }
  figure.bounds = BoundsOf(figure);
  return figure;
}

Figure Figure::Silhouette(std::span<const MeshPiece> pieces, const glm::mat3& axes) {
  Figure figure;
  for (const MeshPiece& piece : pieces) Project(figure, piece, axes, 0);
  figure.bounds = BoundsOf(figure);
  return figure;
}

// The third column says where height goes: each unit of z slides a point back along the light, and
// z itself becomes 0. For a light along (0.6, 0, 0.8) the column is (-0.75, 0, 0), so a point at z
// = -4 lands 3 to the right.
glm::mat3 PlanarShadow(Vec3 lightDirection) {
  const Vec3 direction = glm::normalize(lightDirection);
  glm::mat3 projection(1);
  projection[2] = {-Vec2(direction) / std::max(direction.z, MIN_LIGHT_DESCENT), 0};
  return projection;
}

}  // namespace engine
