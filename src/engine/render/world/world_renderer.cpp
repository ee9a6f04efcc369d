/*
 * Draws one frame of the world as the current camera sees it. A hash over what the drawables have
 * settled tells the canvas whether its kept picture needs another slice, which is then gathered
 * and painted before the moving drawables are gathered. The canvas is painted after any plain
 * background, and the fog goes over everything.
 */
#include "engine/render/world/world_renderer.h"

#include "engine/core/log.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/world_drawable.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

size_t SettledVersion() {
  size_t version = 0;
  for (const WorldDrawable* drawable : WorldDrawable::All()) {
    // A version of 0 is skipped, so a drawable that settles nothing can come and go without a
    // repaint. The serial is mixed in so that swapping one drawable for another of equal version
    // still alters the hash.
    if (const size_t drawn = drawable->SettledVersion()) {
      MixHash(version, drawable->Serial());
      MixHash(version, drawn);
    }
  }
  return version;
}

void PaintFog(Painter& painter, const Atmosphere& air, Vec2 screen) {
  if (air.fog.a <= 0) return;
  painter.Fill({{0, screen.y * (1 - air.fogDepth)}, screen}, {},
               {.top = air.fog, .bottom = air.fog.WithAlpha(0)});
}

}  // namespace

void WorldRenderer::Draw(Painter& painter) {
  const Ref<Camera> camera = Camera::Current();
  if (!camera || camera->orthographicSize <= 0) return;

  const Rect viewport = Screen::Viewport();
  painter.state = {.transform = {.origin = viewport.min}, .clip = viewport};
  canvas.Begin(camera->View(), {camera->atmosphere.light, camera->atmosphere.shadow});
  const Color background = Lerp(BACKDROP, camera->clearColor.WithAlpha(1), camera->clearColor.a);
  if (const auto slice = canvas.SettledSlice(SettledVersion())) {
    canvas.BeginSettled(*slice);
    for (WorldDrawable* drawable : WorldDrawable::All()) Guarded([&] { drawable->DrawSettled(canvas); });
    canvas.PaintSettled(painter, background);
  }
  for (WorldDrawable* drawable : WorldDrawable::All()) Guarded([&] { drawable->Draw(canvas); });

  if (!canvas.ShowsSettled() && camera->clearColor.a > 0) {
    painter.Fill({{}, viewport.Size()}, {}, {camera->clearColor});
  }
  canvas.PaintTo(painter);
  PaintFog(painter, camera->atmosphere, viewport.Size());
}

}  // namespace engine
