#pragma once

#include <limits>

#include "engine/scene/object.h"

// A layout decides only what a child leaves open. Along an axis for which the child was given a size it
// keeps that size; along one that it leaves stretched, the layout sizes it.

namespace engine {

/// Arranges the children of its object, every frame.
class LayoutGroup : public Component {
  COMPONENT(LayoutGroup, Component)
 public:
  Insets padding;

  /// The width that the children need, with the padding.
  virtual float ContentWidth() const = 0;
  /// The height that they need when the object is `width` wide.
  virtual float ContentHeight(float width) const = 0;
  virtual void Arrange(const Rect& rect) = 0;

 protected:
  Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
  /// The children that take part, in order.
  std::vector<Object*> Items() const;
  /// Gives `child` the rectangle `place` inside its parent's `parentRect`, and leaves its anchors as they
  /// are.
  static void Place(Object& child, const Rect& place, const Rect& parentRect);
};

/// From the left or the top.
enum class Align { Start, Center, End, SpaceBetween };

/// A row or a column. Children without a size fill it crosswise, and lengthwise take what their contents
/// need or, having none, share what is left.
class LinearLayout : public LayoutGroup {
  COMPONENT(LinearLayout, LayoutGroup)
 public:
  float spacing = 0;
  /// Where the children go along the line when they do not fill it.
  Align justify = Align::Start;
  /// Where each child goes across the line.
  Align align = Align::Center;

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  void Arrange(const Rect& rect) override;

 protected:
  explicit LinearLayout(int axis) : axis(axis) {}

 private:
  std::vector<float> Widths(std::span<Object* const> items, float innerWidth) const;
  float Gaps(size_t itemCount) const;

  int axis;
};

class HorizontalLayout : public LinearLayout {
  COMPONENT(HorizontalLayout, LinearLayout)
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
  COMPONENT(VerticalLayout, LinearLayout)
 public:
  VerticalLayout() : LinearLayout(1) {}
};

/// Rows of equal cells, filled from the top left.
class GridLayout : public LayoutGroup {
  COMPONENT(GridLayout, LayoutGroup)
 public:
  /// With a width of 0 the columns share the whole width.
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  /// 0 is as many as fit.
  int columns = 0;
  /// Where the block of cells goes from left to right.
  Align justify = Align::Center;
  /// Whether a last row that is not full is centred.
  bool centerLastRow = false;

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  void Arrange(const Rect& rect) override;

 private:
  int ColumnsIn(float width) const;
};

/// How an object takes part in its parent's layout.
class LayoutElement : public Component {
  COMPONENT(LayoutElement, Component)
 public:
  /// Above 0: the object's share of the length that its siblings leave.
  float flex = 0;
  /// The layout leaves the object where it is.
  bool ignore = false;
};

/// Sizes its object to its contents: its layout's children, or its text.
class SizeFitter : public Component {
  COMPONENT(SizeFitter, Component)
 public:
  enum class Fit { Height, Width, Both };

  Fit fit = Fit::Height;
  float minWidth = 0;
  float minHeight = 0;
  float maxWidth = std::numeric_limits<float>::infinity();
  float maxHeight = std::numeric_limits<float>::infinity();

  bool Fits(int axis) const { return fit != (axis == 0 ? Fit::Height : Fit::Width); }
};

/// Lays out `root` and every active object below it now, as the engine does late in each frame.
void RebuildLayout(Object& root);

/// Lays out every canvas now.
void RebuildAllLayouts();

}  // namespace engine
