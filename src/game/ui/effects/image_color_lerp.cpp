/*
 * Turns the progress of a timed pass into a colour, on the image if there is one and otherwise on
 * the text and its outline.
 */
#include "game/ui/effects/image_color_lerp.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

DESCRIBE(ImageColorLerp) {
  FIELDS(startColor, endColor, colorLerpCurve, resetColorAfterAnimation);
  OPTIONAL_FIELDS(img, txt);
}

void ImageColorLerp::OnDisable() {
  TimedLerp::OnDisable();
  ResetColor();
  // ResetColor restores only the main colour, so the outline is put back here.
  if (txt && startColor.size() > 1) txt->outlineColor = startColor[1];
}

void ImageColorLerp::Apply(float progress) {
  if (img) {
    img->color = Lerp(startColor.at(0), endColor.at(0), colorLerpCurve(progress));
    return;
  }
  txt->color = Lerp(startColor.at(0), endColor.at(0), progress);
  // A second start colour needs a second end colour, or `at` throws.
  if (startColor.size() > 1)
    txt->outlineColor = Lerp(startColor[1], endColor.at(1), colorLerpCurve(progress));
}

void ImageColorLerp::OnPassEnded() {
  // When the pass repeats, the ends have been swapped by now, so this sets the colour that the
  // pass was heading for.
  if (resetColorAfterAnimation) ResetColor();
}

void ImageColorLerp::ResetColor() {
  if (const Ref<Graphic> graphic = img ? Ref<Graphic>(img) : Ref<Graphic>(txt))
    graphic->color = startColor.at(0);
}

}  // namespace game
