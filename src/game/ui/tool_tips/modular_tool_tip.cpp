#include "game/ui/tool_tips/modular_tool_tip.h"

#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr float CHARACTERS_PER_SECOND = 40;
constexpr float SHORTEST_STAY = 1.5f, LONGEST_STAY = 5;

}  // namespace

DESCRIBE(ModularToolTip) {
  FIELDS(tooltip, toolTipImg, text, animationSpeed, minAlpha);
  OPTIONAL_FIELDS(upArrowImg, downArrowImg);
  HANDLERS(PopUp, Hide);
}

void ModularToolTip::PopUpToolTip(std::optional<std::string> message) {
  if (fadeOutRoutine.IsRunning()) return Hide();
  if (!Owner().IsActiveInHierarchy()) return;
  tooltip->SetActive(true);
  HangBelowOwner();
  if (message) text->text = std::move(*message);
  SetAlpha(1);
  fadeOutRoutine = StartRoutine(FadeOut());
}

void ModularToolTip::LateUpdate() {
  if (tooltip && tooltip->IsActive()) HangBelowOwner();
}

// The layout leaves such a bubble out, so that it pushes nothing about; this keeps its top, where its arrow
// points up, at this object's lower edge, wherever the layout or a scroll has put this object.
void ModularToolTip::HangBelowOwner() {
  if (tooltip->IsInside(Owner())) return;
  const Vec3 at = tooltip->WorldPosition();
  tooltip->SetWorldPosition({at.x, Owner().WorldRect().min.y, at.z});
}

Routine ModularToolTip::FadeOut() {
  const float readingTime = static_cast<float>(Utf8::Length(text->text)) / CHARACTERS_PER_SECOND;
  co_await WaitForSeconds(std::clamp(readingTime, SHORTEST_STAY, LONGEST_STAY));
  co_await Tween((1 - minAlpha) / animationSpeed, [this](float t) { SetAlpha(Lerp(1, minAlpha, t)); });
  tooltip->SetActive(false);
}

// Only the bubble's own parts: an arrow that the bubble lacks is wired to the picture of the object that
// holds this, such as a field or a button, which must keep its look.
void ModularToolTip::SetAlpha(float alpha) {
  for (const Ref<Graphic>& part :
       std::initializer_list<Ref<Graphic>>{toolTipImg, upArrowImg, downArrowImg, text}) {
    if (part && part->Owner().IsInside(*tooltip)) part->color.a = alpha;
  }
}

void ModularToolTip::Hide() {
  fadeOutRoutine.Stop();
  if (tooltip) tooltip->SetActive(false);
}

}  // namespace game
