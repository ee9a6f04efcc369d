/*
 * Animates the progress towards the next activity chest after a race. ShowProfilePoints copies the
 * profile's numbers into the component, and StartActivityBarFilling later fills from that copy and
 * writes the server's numbers to the profile. Its answer tells the caller whether to have a chest
 * flown to the top panel. A milestone of NONE makes these steps stop early, and full chest slots
 * replace the slider with a notice.
 */
#include "game/race_screens/after_race/activity_progress_bar.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/bars/ui_top_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/tool_tips/tool_tip_window.h"

namespace game {
namespace {

constexpr float FILL_SECONDS = 1;

bool IsSwitchedOff() {
  return Profile::ActivityChestMilestone == ActivityProgressBar::NONE;
}

}  // namespace

DESCRIBE(ActivityProgressBar) {
  FIELDS(activitySlider, activityPointsText, activityMilestoneText, xpText, activityChest,
         obtainedActivityChest, slotsFullInfo, tooltip, topPanel, activityChestLerpTime,
         activityChestTransitionCurve);
  HANDLERS(ShowTooltip);
}

void ActivityProgressBar::OnEnable() {
  ShowProfilePoints();
}

void ActivityProgressBar::ShowProfilePoints() {
  if (IsSwitchedOff()) return SetActive(false);
  // The filling starts from these copies, so this must run before StartActivityBarFilling.
  activityPoints = Profile::ActivityChestPoints;
  activityMilestone = Profile::ActivityChestMilestone;
  activitySlider->maxValue = static_cast<float>(activityMilestone);
  activitySlider->value = static_cast<float>(activityPoints);
  activityPointsText->text = NumberFormatter::SeparateThousands(activityPoints);
  activityMilestoneText->text = NumberFormatter::SeparateThousands(activityMilestone);
  ShowBarIfSlotIsFree();
}

Task<bool> ActivityProgressBar::StartActivityBarFilling(int newActivityPoints, int newActivityMilestone,
                                                        int xp) {
  if (IsSwitchedOff()) co_return false;
  xpText->text = fmt::format("+{}", NumberFormatter::SeparateThousands(xp));
  xpText->Owner().Parent()->SetActive(true);
  // With no free slot the server's numbers are not stored here, and the caller gets false.
  if (!ShowBarIfSlotIsFree()) co_return false;

  AudioManager::Instance()->PlayLoopingSfX(AudioLibrary::Instance().result_ExpBarLoop, FILL_SECONDS);
  // Fills by one point from the old count, not to the server's number: at 9 of 10 the server may
  // answer 0 for a new round, and the bar still has to reach 10.
  co_await StartRoutine(FillBar(activityPoints, activityPoints + 1));
  Profile::ActivityChestMilestone = newActivityMilestone;
  Profile::ActivityChestPoints = newActivityPoints;
  // A missing value arrives as NONE, which is -1, so it does not pass for an earned chest.
  const bool earnedChest = newActivityPoints == 0;
  if (earnedChest && topPanel) topPanel->SetChestData(/*withoutProfilRefresh=*/true);
  co_return earnedChest;
}

Routine ActivityProgressBar::StartActivityChestAnimation(int tier) {
  if (IsSwitchedOff()) co_return;
  // A tier without chest data keeps the sprite that is already there.
  if (const ChestInfo* look = GameDataHolder::GetChestInfo(tier))
    obtainedActivityChest->sprite = look->sprite;
  const Ref<Object> chest = obtainedActivityChest->Owner();
  chest->SetActive(true);
  activityChest->SetTrigger("Earned");
  co_await WaitForSeconds(chest->Get<Animator>()->CurrentLength());

  const Rect from = chest->WorldRect();
  const Rect to = topPanel->chestTarget->WorldRect();
  const Vec2 startSize = chest->Size();
  co_await Tween(activityChestLerpTime, [=, this](float time) {
    const float progress = activityChestTransitionCurve(time);
    // The ratio of the two world rectangles scales the chest's own size: flying from 100 wide to
    // 50, it has 0.75 of its starting width at half progress.
    chest->SetSize(startSize * Lerp(Vec2(1), to.Size() / from.Size(), progress));
    chest->SetWorldPosition(Vec3(Lerp(from.Center(), to.Center(), progress), 0));
    obtainedActivityChest->color = WHITE.WithAlpha(1 - progress);
  });
  chest->SetActive(false);
}

void ActivityProgressBar::ShowTooltip() {
  tooltip->SetText([key = tooltip->textKey, milestone = activityMilestone] {
    return Translate(key, {{"%s", NumberFormatter::SeparateThousands(milestone)}});
  });
  tooltip->ShowToolTip();
}

bool ActivityProgressBar::ShowBarIfSlotIsFree() {
  // An id of 0 marks an empty slot.
  const bool slotIsFree =
      std::ranges::any_of(Profile::EquippedChests, [](const auto& slot) { return slot->id == 0; });
  slotsFullInfo->SetActive(!slotIsFree);
  activitySlider->SetActive(slotIsFree);
  return slotIsFree;
}

Routine ActivityProgressBar::FillBar(int from, int to) {
  co_await Tween(FILL_SECONDS, [=, this](float t) {
    activitySlider->value = Lerp(static_cast<float>(from), static_cast<float>(to), t);
  });
  // The number changes once the slider has arrived.
  activityPointsText->text = NumberFormatter::SeparateThousands(to);
}

}  // namespace game
