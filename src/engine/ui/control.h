#pragma once

#include "engine/core/event.h"
#include "engine/data/read.h"
#include "engine/ui/pointer.h"

namespace engine {

/// An event of a control. The listeners that the template binds are kept apart: they are called first, and
/// `Clear` leaves them. `std::exchange(event, {})` takes over all of them, and assigning gives them back.
template <class... Args>
class ControlEvent : public Event<Args...> {
 public:
  void Raise(Args... args) const {
    const ControlEvent snapshot = *this;
    snapshot.authored.Raise(args...);
    snapshot.Event<Args...>::Raise(args...);
  }

  Event<Args...> authored;
};

template <class... Args>
void ReadValue(const Node& node, ControlEvent<Args...>& event, Scope scope) {
  Read(node, event.authored, scope);
}

/// What buttons, toggles, sliders and text fields share: they sink when pressed, and dim when not
/// interactable.
class Control : public Component, public PressHandler {
  COMPONENT(Control, Component)

 public:
  /// Its own flag, and that of every group above it.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Rise(); }
  void OnDisable() override { Rise(); }
  void LateUpdate() override;

  bool interactable = true;
  float pressedScale = 0.95f;
  float dimmedAlpha = 0.45f;
  /// What sinks and dims: the control's own object unless another is named, such as the picture that a
  /// control over a carousel shows.
  Ref<Object> target;

 private:
  Object& Target() const { return target ? *target : Owner(); }
  void Rise();
  void ShowInteractable();

  /// Set while the control is sunk: the object, and its scale at rest.
  Ref<Object> sunk;
  std::optional<Vec3> restingScale;
  bool dimmed = false;
};

}  // namespace engine
