/*
 * Draws the level, the copies bar and the upgrade arrow. ShowLevel picks the bar's look and tells
 * the caller whether ShowCopies should follow to fill it.
 */
#include "game/collection/cards/level_progress.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/text/number_formatter.h"

namespace game {
namespace {

constexpr float FULL_TOLERANCE = 1e-6f;

}  // namespace

DESCRIBE(LevelProgress) {
  FIELDS(progressBar, progress, maxLevelOverlay, upgradeArrow, currentFill, maxFill, levelText, progressText,
         progressAlpha);
}

bool LevelProgress::ShowLevel(int level, int maxLevel) {
  const bool isLast = level == maxLevel;
  ShowLevelOnly(level);
  progress->SetActive(true);
  maxLevelOverlay->SetActive(isLast);
  currentFill->SetActive(!isLast);
  progressText->SetActive(!isLast);
  // Below the last level the arrow is left alone here, since ShowCopies sets it.
  if (isLast) ShowArrow(false);
  return !isLast;
}

void LevelProgress::ShowLevelOnly(int level) {
  progressBar->SetActive(true);
  progress->SetActive(false);
  levelText->text = std::to_string(level);
}

bool LevelProgress::ShowCopies(float copies, int needed) {
  // Having 5 of 20 copies gives 0.25, and 30 of 20 is clamped to 1. A need of 0 counts as full,
  // which also avoids dividing by zero.
  const float fraction = needed > 0 ? Clamp01(copies / static_cast<float>(needed)) : 1;
  const bool isFull = fraction >= 1 - FULL_TOLERANCE;
  currentFill->fillAmount = maxFill->fillAmount = fraction;
  maxFill->color.a = progressAlpha(fraction);
  progressText->text =
      fmt::format("{} / <size=90%>{}", NumberFormatter::SeparateThousands(RoundToInt(copies)),
                  NumberFormatter::SeparateThousands(needed));
  ShowArrow(isFull);
  return isFull;
}

void LevelProgress::SetArrowAction(std::function<void()> action) {
  Ref<Button> button = upgradeArrow->Get<Button>();
  if (!button) button = upgradeArrow->Add<Button>();
  // Without clearing, a second call would leave the earlier action to run as well.
  button->onClick.Clear();
  button->onClick.Add(this, std::move(action));
}

}  // namespace game
