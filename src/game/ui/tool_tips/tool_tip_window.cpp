#include "game/ui/tool_tips/tool_tip_window.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

/// A text of this many characters would play at speed 1.
constexpr float TOOLTIP_LENGTH_DIVISOR = 30;
constexpr float SLOWEST = 0.15f, FASTEST = 0.9f;

}  // namespace

DESCRIBE(ToolTipWindow) {
  FIELDS(textKey, toolTipText, animator);
  HANDLERS(ShowToolTip);
}

void ToolTipWindow::OnEnable() {
  if (!textKey.empty()) ShowTranslated(*toolTipText, textKey);
}

const std::string& ToolTipWindow::GetText() const {
  return toolTipText->text;
}

void ToolTipWindow::SetText(std::string text) {
  toolTipText->text = std::move(text);
}

void ToolTipWindow::SetText(std::function<std::string()> compose) {
  ShowTranslated(*toolTipText, std::move(compose));
}

void ToolTipWindow::ShowToolTip() {
  const float length = std::max(1.f, static_cast<float>(Utf8::Length(GetText())));
  animator->SetFloat("speed", std::clamp(TOOLTIP_LENGTH_DIVISOR / length, SLOWEST, FASTEST));
  animator->SetTrigger("scale");
}

void ToolTipWindow::CloseToolTip() {
  // A hidden bubble stays hidden: the fade only touches what is already inactive.
  animator->Play("Closing");
}

}  // namespace game
