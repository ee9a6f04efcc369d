/*
 * Answers how large an object wants to be along one axis. An enabled fitter comes first and limits
 * the size of the contents; without one, a stretched object reports its contents and any other its
 * given size. Contents mean the object's layout group or, failing that, the first component with a
 * preferred size. A group measures its children through these same functions, so a question can
 * run down the whole tree.
 */
#include "engine/ui/measure.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine::Measure {
namespace {

bool IsStretched(const Object& object, int axis) {
  // Only a full stretch counts: anchors at 0.2 and 0.8 leave the object with a given size.
  return object.rect.anchorMin[axis] == 0 && object.rect.anchorMax[axis] == 1;
}

const SizeFitter* FitterOf(const Object& object, int axis) {
  const auto* fitter = Enabled<SizeFitter>(object);
  return fitter && fitter->Fits(axis) ? fitter : nullptr;
}

LayoutSource* SourceOf(const Object& object) {
  for (const auto& component : object.Components()) {
    auto* source = dynamic_cast<LayoutSource*>(component.get());
    if (source && source->HasPreferredSize()) return source;
  }
  return nullptr;
}

std::optional<float> ContentWidth(const Object& object) {
  if (const auto* group = Enabled<LayoutGroup>(object)) return group->ContentWidth();
  if (auto* source = SourceOf(object)) return source->PreferredWidth();
  return std::nullopt;
}

std::optional<float> ContentHeight(const Object& object, float width) {
  if (const auto* group = Enabled<LayoutGroup>(object)) return group->ContentHeight(width);
  if (auto* source = SourceOf(object)) return source->PreferredHeight(width);
  return std::nullopt;
}

float Limit(float value, float min, float max) {
  // The minimum is applied last, so it wins if it is above the maximum.
  return std::max(min, std::min(value, max));
}

}  // namespace

bool IsOpen(const Object& object, int axis) {
  return IsStretched(object, axis) && !FitterOf(object, axis);
}

std::optional<float> Width(const Object& object) {
  if (const SizeFitter* fitter = FitterOf(object, 0)) {
    return Limit(ContentWidth(object).value_or(0), fitter->minWidth, fitter->maxWidth);
  }
  return IsStretched(object, 0) ? ContentWidth(object) : object.Size().x;
}

std::optional<float> Height(const Object& object, float width) {
  if (const SizeFitter* fitter = FitterOf(object, 1)) {
    return Limit(ContentHeight(object, width).value_or(0), fitter->minHeight, fitter->maxHeight);
  }
  return IsStretched(object, 1) ? ContentHeight(object, width) : object.Size().y;
}

}  // namespace engine::Measure
