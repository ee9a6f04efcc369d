/*
 * Tracks the enabled canvases, lists them in drawing order, and keeps outermost ones at the
 * screen's size.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/describe.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> enabledCanvases;

}  // namespace

DESCRIBE(Canvas) {
  FIELDS(order, takesInput, alwaysInteractive);
}

DESCRIBE(CanvasGroup) {
  FIELDS(alpha, interactable, blocksRaycasts);
}

DESCRIBE(Mask) {}

std::vector<Ref<Canvas>> Canvas::All() {
  // Sorts a copy, because the list itself must stay in order of enabling for the stable sort to
  // settle ties.
  auto all = enabledCanvases;
  std::ranges::stable_sort(all, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
  return all;
}

void Canvas::OnEnable() {
  enabledCanvases.emplace_back(this);
}

void Canvas::OnDisable() {
  std::erase(enabledCanvases, this);
}

bool Canvas::IsOutermost() const {
  // Starting at the parent keeps the canvas from finding itself.
  const Ref<Object> parent = Owner().Parent();
  return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::FitToScreen() {
  if (IsOutermost()) Owner().SetSize(Screen::CanvasSize());
}

}  // namespace engine
