#pragma once

#include <functional>
#include <optional>

#include "engine/render/gl.h"
#include "engine/render/painter.h"
#include "engine/render/world/world_view.h"

namespace engine {

/// What lies still on the ground, painted into a picture larger than the screen and then shown as one opaque
/// quad for as long as the view stays inside it. A software rasteriser pays for every pixel of every layer
/// and more for small shapes than for large ones; this way the many tiles and shadows of the ground cost it
/// one large shape a frame.
class SettledPicture {
 public:
  /// Whether the picture can show `view`, when `version` sums up what is settled.
  bool Covers(const WorldView& view, size_t version) const;

  /// The view that the picture is painted in for `view`: the same scale and slant, with room round the screen
  /// that the view can move into, most of it ahead, where the ground comes from.
  static WorldView ViewFor(const WorldView& view);

  /// Paints it for `view` over `background`; `paint` adds what is settled, as `ViewFor(view)` sees it.
  void Repaint(Painter& painter, const WorldView& view, size_t version, Color background,
               const std::function<void()>& paint);

  /// Covers the screen with the part of the picture that `view` sees. Only when it `Covers` the view.
  void Show(Painter& painter, const WorldView& view) const;

  void Forget() { drawnFor.reset(); }

 private:
  /// Where the screen's corners are in the picture, as fractions of it.
  Rect Seen(const WorldView& view) const;

  gl::RenderTarget target;
  /// The view that the picture was painted in.
  std::optional<WorldView> drawnFor;
  size_t drawnVersion = 0;
};

}  // namespace engine
