/*
 * Passes the target of a tapped link in the text on the same object to the listeners, or opens it
 * if there are none. Without a `Text` no press is taken.
 */
#include "engine/ui/text_links.h"

#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace engine {

DESCRIBE(TextLinks) {
  FIELDS(onLink);
}

std::optional<std::string> TextLinks::LinkAt(Vec2 point) const {
  const Ref<Text> text = Get<Text>();
  return text ? text->LinkAt(Owner().ToLocal(Vec3(point, 0))) : std::nullopt;
}

void TextLinks::OnClick(const PointerEvent& event) {
  const auto target = LinkAt(event.position);
  if (!target) return;
  onLink.IsEmpty() && onLink.authored.IsEmpty() ? Device::OpenUrl(*target) : onLink.Raise(*target);
}

}  // namespace engine
