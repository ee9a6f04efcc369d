#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {

/// Makes the `<link>` passages of a text tappable. The rest of the text lets the pointer through.
class TextLinks : public Component, public PressHandler {
  COMPONENT(TextLinks, Component)

 public:
  bool TakesPressAt(Vec2 point) const override { return LinkAt(point).has_value(); }
  void OnClick(const PointerEvent& event) override;

  /// Raised with the link's target. When nothing listens, the target is opened as a web address.
  ControlEvent<std::string> onLink;

 private:
  std::optional<std::string> LinkAt(Vec2 point) const;
};

}  // namespace engine
