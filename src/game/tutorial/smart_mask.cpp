#include "game/tutorial/smart_mask.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr float DRAW_DELAY = 0.2f;
/// Beyond the corners of the highlighted rectangle, in canvas units.
constexpr float INNER_MARGIN = 0.5f;
constexpr float OUTER_MARGIN = 2.5f;

}  // namespace

DESCRIBE(SmartMask) {
  FIELDS(imageTemplate, alsoLit, lerpTime);
}

Routine SmartMask::DrawMask() {
  co_await WaitForSeconds(DRAW_DELAY);
  image = Instantiate<Spotlight>(imageTemplate);
  ResetMaskPosition();
  image->StartRoutine(
      Tween(lerpTime, [fade = image->Get<CanvasGroup>()](float alpha) { fade->alpha = alpha; }));
}

void SmartMask::ResetMaskPosition() {
  if (!image) return;
  const Rect target = Owner().WorldRect();
  // The circle goes round every corner of what it lights, which in a longer language reaches further.
  Rect lit = target;
  for (const Ref<Object>& also : alsoLit) {
    if (!also || !also->IsActiveInHierarchy()) continue;
    const Rect rect = also->WorldRect();
    lit = {glm::min(lit.min, rect.min), glm::max(lit.max, rect.max)};
  }
  image->center = lit.Center();
  image->passage = target;
  image->innerRadius = glm::length(lit.Size()) / 2 + INNER_MARGIN;
  image->outerRadius = glm::length(lit.Size()) / 2 + OUTER_MARGIN;
}

void SmartMask::DestroyTexture() {
  if (const Ref<Spotlight> shown = std::exchange(image, nullptr)) shown->DestroyObject();
}

}  // namespace game
