#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/painter.h"
#include "engine/render/world/world_renderer.h"

namespace engine {

class Canvas;
class Graphic;
class Object;
class Scene;
class Window;

/// Draws a frame: the world, then every canvas from back to front.
class Renderer {
 public:
  /// Leaves the picture in the window, to be presented or captured.
  void Draw(Window& window);

 private:
  /// A graphic and what its ancestors do to it.
  struct Item {
    Graphic* graphic;
    Rect rect;
    Painter::State state;
  };

  void CollectCanvas(const Canvas& canvas);
  void Collect(const Object& object, const Rect& rect, const Mat4& toPixels, Painter::State state);
  bool HidesAllBehind(const Item& item);

  Painter painter;
  WorldRenderer world;
  /// The active scene of the last frame.
  Ref<Scene> shownScene;
  std::vector<Item> items;
};

}  // namespace engine
