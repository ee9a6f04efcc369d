#pragma once

#include <optional>

namespace engine {

class Object;

/// What layouts ask about the objects that they place.
namespace Measure {

/// Whether the object leaves its size along `axis` to a layout.
bool IsOpen(const Object& object, int axis);

/// The size that the object was given, or else what its contents need. Empty when it has neither.
std::optional<float> Width(const Object& object);
std::optional<float> Height(const Object& object, float width);

/// The component if the object has one and it is enabled.
template <class T>
T* Enabled(const auto& object) {
  T* component = object.template TryGet<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace Measure

}  // namespace engine
