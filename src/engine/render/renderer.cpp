/*
 * Flattens the canvas trees into one back-to-front list of items, each carrying the clip, alpha
 * and transform that it inherits, then paints the list over the world. Because the list is
 * complete before anything is painted, the frame can look for the frontmost item that covers the
 * whole viewport and leave out the world and the items behind it. The list is rebuilt each frame
 * and holds bare pointers to graphics, so it is of use only within that frame.
 */
#include "engine/render/renderer.h"

#include <ranges>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/io/device.h"
#include "engine/render/gl.h"
#include "engine/render/picture_cache.h"
#include "engine/render/window.h"
#include "engine/render/world/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

// Half a step of an 8-bit channel: 0.4 / 255 would round to nothing and is skipped, 0.6 / 255 is
// drawn.
constexpr float INVISIBLE_ALPHA = 0.5f / 255;

template <class T>
const T* FindEnabled(const Object& object) {
  const T* component = object.TryGet<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

float GroupAlpha(const Object& object) {
  const auto* group = FindEnabled<CanvasGroup>(object);
  return group ? Clamp01(group->alpha) : 1;
}

// The scale applies first and the shift second. With 2 pixels to a unit and the canvas origin at
// pixel (270, 480), the point (10, 0) lands on (290, 480).
Mat4 CanvasToPixels() {
  const Mat4 centered = glm::translate(Mat4(1), Vec3(Screen::CanvasToPixel({0, 0}), 0));
  return glm::scale(centered, Vec3(Screen::PixelsPerUnit()));
}

}  // namespace

void Renderer::Draw(Window& window) {
  window.BeginFrame();
  painter.Begin(window.Size(), Screen::PixelsPerUnit(), BACKDROP);
  if (const Ref<Scene> scene = Scenes::Active(); scene != shownScene) {
    // A scene with a world, a race, shows a few glyphs and icons; the menus' pictures would only take its
    // memory.
    painter.Shed(Camera::Current() != nullptr);
    shownScene = scene;
  }

  items.clear();
  for (const Ref<Canvas>& canvas : Canvas::All()) CollectCanvas(*canvas);

  // Searching from the back of the list finds the frontmost cover. The base of a reverse iterator
  // points one past its item, hence the - 1 below: with a cover at index 3, drawing starts at 3.
  const auto backdrop =
      std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return HidesAllBehind(item); });
  const bool worldShows = backdrop == items.rend();
  if (worldShows) world.Draw(painter);
  for (const Item& item :
       std::ranges::subrange(worldShows ? items.begin() : backdrop.base() - 1, items.end())) {
    painter.state = item.state;
    Guarded([&] { item.graphic->Draw(painter, item.rect); });
  }
  painter.Flush();
  // A scene leaves its memory free in scattered pieces, which the next would fill only in part. Once a new
  // scene has been drawn, what the old one, the loading and the first frame threw away is free.
  if (Scenes::TakeChange()) Device::ReleaseFreeMemory();
}

void Renderer::CollectCanvas(const Canvas& canvas) {
  const Object& root = canvas.Owner();
  Painter::State state{.clip = Screen::Viewport()};
  // Starts at the parent because Collect applies the root's own group. Ancestors pass on only
  // their alpha, not their clip, and an absent one makes it 0, at which Collect returns at once.
  for (Ref<Object> above = root.Parent(); above; above = above->Parent()) {
    state.alpha *= above->IsPresent() ? GroupAlpha(*above) : 0;
  }
  if (root.IsPresent()) Collect(root, root.LocalRect(), CanvasToPixels() * root.WorldMatrix(), state);
}

void Renderer::Collect(const Object& object, const Rect& rect, const Mat4& toPixels, Painter::State state) {
  state.alpha *= GroupAlpha(object);
  if (state.alpha < INVISIBLE_ALPHA) return;
  state.transform = {toPixels[0], toPixels[1], toPixels[3]};

  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->IsEnabled() && graphic->color.a >= INVISIBLE_ALPHA)
      items.push_back({graphic, rect, state});
  }

  if (object.ChildSpan().empty()) return;
  // Narrowed after the object's own graphics are listed, so a mask cuts its children and not
  // itself. The state is a copy, so siblings keep theirs.
  if (FindEnabled<Mask>(object)) state.clip = state.clip.Intersection(state.transform(rect));
  if (state.clip.IsEmpty()) return;
  for (const auto& child : object.ChildSpan()) {
    if (!child->IsPresent() || FindEnabled<Canvas>(*child)) continue;
    Collect(*child, child->LocalRect(rect), toPixels * child->LocalMatrix(rect), state);
  }
}

bool Renderer::HidesAllBehind(const Item& item) {
  if (item.state.alpha < 1 || !item.state.transform.IsUpright()) return false;
  // Corner pixels are tested at their centers. Across a viewport from 0 to 1080 these are 0.5 and
  // 1079.5, so a cover that ends at 1079.7 still counts.
  const Rect pixelCenters{Screen::Viewport().min + 0.5f, Screen::Viewport().max - 0.5f};
  const Rect covered = item.state.transform(item.rect).Intersection(item.state.clip);
  if (!covered.Contains(pixelCenters.min) || !covered.Contains(pixelCenters.max)) return false;
  painter.state = item.state;
  return item.graphic->IsOpaque(painter, item.rect);
}

}  // namespace engine
