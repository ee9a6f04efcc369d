#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Something that is drawn in its object's rectangle, under a canvas.
class Graphic : public Component {
  COMPONENT(Graphic, Component)

 public:
  /// `rect` is the object's `LocalRect`; the painter's state holds its transform, clip and group alpha.
  /// To draw with GL directly, call `Painter::Flush` first.
  virtual void Draw(Painter& painter, const Rect& rect) = 0;

  /// Whether `Draw` would hide all of `rect`. What lies behind an opaque, full-screen graphic is not drawn.
  virtual bool IsOpaque(Painter& /*painter*/, const Rect& /*rect*/) const { return false; }

  /// `point` is in canvas space.
  virtual bool StopsPointerAt(Vec2 /*point*/) const { return raycastTarget; }

  Color color = WHITE;
  /// Stops the pointer, whether or not anything handles it.
  bool raycastTarget = false;
};

/// For components that have a natural size, which layouts and fitters ask for every frame.
class LayoutSource {
 public:
  virtual bool HasPreferredSize() const { return true; }
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight(float width) = 0;

 protected:
  ~LayoutSource() = default;
};

}  // namespace engine
