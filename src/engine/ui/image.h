#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/gradient.h"
#include "engine/ui/graphic.h"

namespace engine {

class ConvexShape;

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite, or plain colour when it has none. A sprite with borders is sliced: they keep their size while
/// the middle stretches, and shrink only when the rectangle is too small for them.
class Image : public Graphic, public LayoutSource {
  COMPONENT(Image, Graphic)

 public:
  Sprite sprite;
  Gradient gradient;
  /// Shows the whole picture, undistorted and centred.
  bool preserveAspect = false;
  /// Fills the rectangle with the undistorted picture and crops the rest.
  bool cover = false;
  bool tiled = false;
  /// The size of borders and tiles, as a multiple of the sprite's own.
  float sliceScale = 1;

  /// Shows only `fillAmount` of the picture: from the left, from the bottom, or clockwise from the top.
  /// A sliced bar gets shorter instead, and so keeps its round end.
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  /// Fills from the right, from the top, or anticlockwise.
  bool fillReversed = false;

  bool grayscale = false;
  bool additive = false;
  bool flipX = false;
  bool flipY = false;

  void Draw(Painter& painter, const Rect& rect) override;
  bool IsOpaque(Painter& painter, const Rect& rect) const override;

  /// The sprite's own size; nothing for one that is made to stretch.
  bool HasPreferredSize() const override { return NaturalSize().x > 0; }
  float PreferredWidth() override { return NaturalSize().x; }
  float PreferredHeight(float /*width*/) override { return NaturalSize().y; }

 private:
  struct Placement;

  bool IsSliced() const;
  Vec2 NaturalSize() const;
  Placement Place(Painter& painter, const Rect& rect) const;
  Rect FilledPart(const Rect& rect) const;
  void DrawSlices(Painter& painter, const Placement& placement) const;
  void DrawTiles(Painter& painter, const Placement& placement) const;
  /// Draws the part of the picture between `fractions` over `area`.
  void DrawPiece(Painter& painter, const Placement& placement, Rect area, Rect fractions) const;
  void DrawSector(Painter& painter, const Placement& placement, const ConvexShape& shape) const;
};

}  // namespace engine
