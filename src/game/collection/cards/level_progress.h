#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace game {

/// What cards and skill slots share: the level, the bar of copies towards the next one, and the arrow that
/// says that an upgrade is ready.
class LevelProgress : public Component {
  COMPONENT(LevelProgress, Component)

 public:
  /// Shows the bar at `level`. False at the last level, where there are no copies left to show.
  bool ShowLevel(int level, int maxLevel);
  /// Shows the level alone, with no bar under it.
  void ShowLevelOnly(int level);
  void HideBar() { progressBar->SetActive(false); }
  /// Fills the bar, and shows the arrow if it is full. True when it is.
  bool ShowCopies(float copies, int needed);
  void ShowArrow(bool show) { upgradeArrow->SetActive(show); }
  /// Makes the arrow a button that does `action` and nothing else.
  void SetArrowAction(std::function<void()> action);

 private:
  Ref<Object> progressBar, progress, maxLevelOverlay, upgradeArrow;
  Ref<Image> currentFill, maxFill;
  Ref<Text> levelText, progressText;
  /// From the bar's fraction to the opacity of `maxFill`.
  Curve progressAlpha;
};

}  // namespace game
