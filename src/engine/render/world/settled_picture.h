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
///
/// A whole picture costs several frames' worth of pixels, so the next one is painted a slice a frame while
/// the shown one still serves, laid for where the view will be once it is done. Only a view that jumps, or a
/// change in what is settled, has a whole picture painted in one frame.
class SettledPicture {
 public:
  /// Rows of the next picture, from the bottom, and the view that sees just those rows.
  struct Slice {
    WorldView view;
    int firstRow = 0, endRow = 0;
  };

  /// What of the next picture to paint in this frame, if anything, for `view` when `version` sums up what is
  /// settled. After the slice is painted, the picture shown covers `view`.
  std::optional<Slice> Plan(const WorldView& view, size_t version);

  /// Paints the slice over `background`; `paint` adds what is settled, as `slice.view` sees it. The next
  /// picture is shown from the moment that it is whole.
  void Paint(Painter& painter, const Slice& slice, Color background, const std::function<void()>& paint);

  /// Covers the screen with the part of the shown picture that `view` sees.
  void Show(Painter& painter, const WorldView& view) const;

  void Forget();

 private:
  /// A picture and what it was painted for.
  struct Painting {
    gl::RenderTarget target;
    std::optional<WorldView> drawnFor;
    size_t version = 0;
    int rowsDone = 0;

    void Lay(const WorldView& view, size_t version);
    bool IsWhole() const { return drawnFor && rowsDone == RoundToInt(drawnFor->screen.y); }
    /// Whether it can show `view`, once whole.
    bool Covers(const WorldView& view, size_t version) const;
    /// Where the screen's corners are in the picture, as fractions of it.
    Rect Seen(const WorldView& view) const;
    Slice NextSlice(int rows) const;
  };

  /// For how many frames, from this one, the shown picture will cover a view that moves and zooms as it did
  /// in the last; more than enough to paint the next counts as one more than that.
  int FramesServed(const WorldView& view, const std::optional<WorldView>& last, size_t version) const;

  Painting shown, next;
  std::optional<WorldView> lastView;
};

}  // namespace engine
