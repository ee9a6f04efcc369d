/*
 * Draws a sprite into a rectangle as one piece, as nine slices or as a grid of tiles. Draw drops
 * what cannot be seen, then Place works out the snapped bounds, the part to show, the scale and
 * the texture region. Every piece goes through DrawPiece, which flips, colours and clips it
 * against that shared placement, and hands it to the painter or, for a partial radial fill, to
 * DrawSector. IsOpaque uses the same Place, so it judges the region that would be drawn.
 */
#include "engine/ui/image.h"

#include <array>
#include <numbers>

#include "engine/render/convex_shape.h"
#include "engine/render/painter.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

/// An object that grows from nothing does not get a rendering of its picture for each size on the way.
constexpr float SMALLEST_RENDERED_SCALE = 0.5f;

/// In canvas units; it bounds the number of tiles.
constexpr float SMALLEST_TILE = 8;

/// In canvas units. An image further than this from the clip is not even decoded.
constexpr float WIDEST_OUTSET = 100;

Vec2 BottomLeft(const Insets& insets) {
  return {insets.left, insets.bottom};
}

Vec2 TopRight(const Insets& insets) {
  return {insets.right, insets.top};
}

Rect Centered(Vec2 center, Vec2 size) {
  return {center - size * 0.5f, center + size * 0.5f};
}

/// Borders shrink alike on both axes, so that round corners stay round.
float BorderScale(const Sprite& sprite, Vec2 room, float wanted) {
  // Slices are measured from the edge of the full picture, so its margin is subtracted to leave
  // the visible borders.
  const Vec2 borders =
      BottomLeft(sprite.Slice()) + TopRight(sprite.Slice()) - (sprite.FullSize() - sprite.Size());
  // Borders of 40 + 40 in a room of 50 allow at most 0.625. The lower bound avoids a division by
  // zero and makes an axis without borders allow almost any scale.
  const Vec2 largest = room / glm::max(borders, 0.001f);
  return std::min({wanted, largest.x, largest.y});
}

}  // namespace

/// Where the picture goes, before it is flipped.
struct Image::Placement {
  /// With the outset.
  Rect bounds;
  /// Nothing is drawn outside this.
  Rect shown;
  /// Canvas units to a unit of the sprite.
  Vec2 scale{1};
  TextureRegion region;
};

DESCRIBE(Image) {
  FIELDS(sprite, gradient, preserveAspect, cover, tiled, sliceScale, fill, fillAmount, fillReversed,
         grayscale, additive, flipX, flipY);
}

Vec2 Image::NaturalSize() const {
  return IsSliced() || tiled ? Vec2(0) : sprite.Size();
}

bool Image::IsSliced() const {
  // A slice equal to the outset leaves no visible border to protect, so the picture is stretched
  // whole.
  return sprite.Slice() != sprite.Outset() && sprite.Slice() != Insets() && !preserveAspect && !cover &&
         !tiled;
}

bool Image::IsOpaque(Painter& painter, const Rect& rect) const {
  const bool whole = fill == FillMethod::None && !preserveAspect && !additive;
  // The cheap tests come first, so Place looks up a region only for an image that could be opaque.
  return whole && color.a * gradient.top.a * gradient.bottom.a >= 1 && Place(painter, rect).region.opaque;
}

void Image::Draw(Painter& painter, const Rect& rect) {
  if (rect.IsEmpty() || (fill != FillMethod::None && fillAmount <= 0)) return;
  // Must come before Place, which asks the painter for the picture. The margin allows for an
  // outset that reaches into view.
  if (!painter.IsVisible({rect.min - WIDEST_OUTSET, rect.max + WIDEST_OUTSET})) return;
  const Placement placement = Place(painter, rect);
  if (IsSliced()) {
    DrawSlices(painter, placement);
  } else if (tiled && sprite) {
    DrawTiles(painter, placement);
  } else {
    DrawPiece(painter, placement, placement.bounds, {{0, 0}, {1, 1}});
  }
}

Image::Placement Image::Place(Painter& painter, const Rect& rect) const {
  // A sliced image is filled by shortening its rectangle, so that both end borders stay whole.
  // Other images keep their size and are clipped through `shown`.
  Rect inner = IsSliced() ? FilledPart(rect) : rect;
  Vec2 scale = sprite ? rect.Size() / sprite.Size() : Vec2(1);
  if (IsSliced()) {
    scale = Vec2(BorderScale(sprite, inner.Size(), sliceScale));
  } else if (tiled) {
    scale = Vec2(sliceScale);
  } else if (sprite && (preserveAspect || cover)) {
    // A 100 by 50 sprite in a 200 by 200 box has ratios 2 and 4. Fitting takes 2 and draws 200 by
    // 100; covering takes 4 and draws 400 by 200, which is then cut to the box.
    scale = Vec2(cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y));
    inner = Centered(rect.Center(), sprite.Size() * scale);
  }

  const Rect bounds = painter.Snap(
      {inner.min - BottomLeft(sprite.Outset()) * scale, inner.max + TopRight(sprite.Outset()) * scale});
  const Rect shown = cover ? painter.Snap(rect) : bounds;
  const Vec2 density =
      scale * glm::max(painter.state.transform.Scale(), painter.PixelsPerUnit() * SMALLEST_RENDERED_SCALE);
  return {.bounds = bounds,
          .shown = IsSliced() ? shown : FilledPart(shown),
          .scale = scale,
          .region = painter.Find(sprite, std::max(density.x, density.y), grayscale)};
}

Rect Image::FilledPart(const Rect& rect) const {
  if (fill != FillMethod::Horizontal && fill != FillMethod::Vertical) return rect;
  const int axis = fill == FillMethod::Horizontal ? 0 : 1;
  // At a width of 200 and an amount of 0.25, 150 units are hidden: on the right normally, on the
  // left when reversed.
  const float hidden = rect.Size()[axis] * (1 - Clamp01(fillAmount));
  Rect part = rect;
  fillReversed ? part.min[axis] += hidden : part.max[axis] -= hidden;
  return part;
}

void Image::DrawSlices(Painter& painter, const Placement& placement) const {
  const Rect& bounds = placement.bounds;
  const Vec2 low = BottomLeft(sprite.Slice()), high = TopRight(sprite.Slice());
  // The limits keep the grid lines in order when the borders do not fit, so a middle cell becomes
  // empty, and is skipped, instead of turning inside out.
  const Vec2 innerMin = glm::min(bounds.min + low * placement.scale, bounds.max);
  const std::array lines{bounds.min, innerMin, glm::max(innerMin, bounds.max - high * placement.scale),
                         bounds.max};
  const std::array fractions{Vec2(0), low / sprite.FullSize(), 1.f - high / sprite.FullSize(), Vec2(1)};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& grid) {
        return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
      };
      DrawPiece(painter, placement, cell(lines), cell(fractions));
    }
  }
}

void Image::DrawTiles(Painter& painter, const Placement& placement) const {
  const Vec2 tile = glm::max(sprite.FullSize() * placement.scale, SMALLEST_TILE);
  // Rounds up, so the last tiles may overhang: 100 units with tiles of 30 take four, and the
  // fourth, from 90 to 120, is clipped at 100.
  const glm::ivec2 count(glm::ceil(placement.bounds.Size() / tile));
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = placement.bounds.min + tile * Vec2(column, row);
      DrawPiece(painter, placement, {corner, corner + tile}, {{0, 0}, {1, 1}});
    }
  }
}

void Image::DrawPiece(Painter& painter, const Placement& placement, Rect area, Rect fractions) const {
  if (area.IsEmpty()) return;
  const Rect& bounds = placement.bounds;
  for (int axis : {0, 1}) {
    if (!(axis == 0 ? flipX : flipY)) continue;
    // Mirrors about the middle of the whole image, so slices and tiles trade places as well. In
    // bounds from 0 to 100, a piece from 0 to 20 moves to 80 to 100, and its swapped fractions
    // turn the texture. `shown` is not mirrored, so a fill keeps its direction.
    const float mirror = bounds.min[axis] + bounds.max[axis];
    // The pair holds both new values before either is assigned, since each side is computed from
    // the other.
    std::tie(area.min[axis], area.max[axis]) = std::pair(mirror - area.max[axis], mirror - area.min[axis]);
    std::swap(fractions.min[axis], fractions.max[axis]);
  }
  const auto colorAt = [&](float y) {
    // The gradient runs over the whole bounds, so colours meet without a step where pieces join.
    return color * Lerp(gradient.bottom, gradient.top, InverseLerp(bounds.min.y, bounds.max.y, y));
  };
  ConvexShape shape(area, placement.region.Part(fractions).uv, {colorAt(area.max.y), colorAt(area.min.y)});
  if (area.Intersection(placement.shown) != area) shape.ClipTo(placement.shown);
  if (fill == FillMethod::Radial && fillAmount < 1) {
    DrawSector(painter, placement, shape);
  } else {
    painter.Polygon(shape.Corners(), placement.region, additive);
  }
}

void Image::DrawSector(Painter& painter, const Placement& placement, const ConvexShape& shape) const {
  // A sector is convex only up to half a turn, so each half is cut out by itself.
  const Vec2 center = placement.bounds.Center();
  const float turn = fillReversed ? -1 : 1;
  const float angle = fillAmount * 2 * std::numbers::pi_v<float>;
  const auto drawHalf = [&](float side, bool whole) {
    // Cutting changes the shape, so each half starts from a fresh copy.
    ConvexShape half = shape;
    half.Cut(center, {side, 0});
    // For the first half, this direction is opposite to the side's at angle 0, which leaves
    // nothing, and equal to it at half a turn, which leaves the entire half. The second half does
    // the same between half a turn and a full one.
    if (!whole) half.Cut(center, {-turn * std::cos(angle), std::sin(angle)});
    painter.Polygon(half.Corners(), placement.region, additive);
  };
  // An amount of 0.25 draws only the first half, cut at 90 degrees. An amount of 0.75 draws the
  // first half whole and the second cut at 270 degrees.
  drawHalf(turn, fillAmount >= 0.5f);
  if (fillAmount > 0.5f) drawHalf(-turn, false);
}

}  // namespace engine
