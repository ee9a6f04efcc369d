/*
 * Announces a rank and lets the caller wait until the player closes the panel. Show creates the
 * panel and returns the task of SetRankAndPanel, which fills in the name, model, emblem and unlock
 * lines and then waits for isFinished. OnContinue sets that flag and removes the panel.
 */
#include "game/race_screens/after_race/rank_up_panel.h"

#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

// Gives the translation keys of the unlock lines: three for level 2, two for the others.
std::vector<std::string> UnlockKeysOf(int level) {
  if (level == 2) return {"Events", "TDailyQuests", "RankUpReward1"};
  return {level == 3 ? "Clubs" : "RankUpReward3", "RankUpReward1"};
}

}  // namespace

DESCRIBE(RankUpPanel) {
  FIELDS(ranks, rank, emblem, unlockContent, rankAnimator, rankLandingEffect, glowEffect, rankNameTxt);
  HANDLERS(OnContinue, PlayEffect, PlayGlowEffect, RestartAnimation);
}

Task<> RankUpPanel::Show(int lvl) {
  return Instantiate<RankUpPanel>("AfterRace/RankUpPanel")->SetRankAndPanel(lvl);
}

Task<> RankUpPanel::SetRankAndPanel(int lvl) {
  rankNameTxt->TranslateTextField(fmt::format("RankName{}", lvl), /*upperCase=*/true);
  // Ranks count from 1 and the models from 0. A level past the end takes the last model and level
  // 0 the first, while the name and the emblem still use the level as given. At least one model is
  // needed, or the clamp has no valid range.
  const RankModel& model = ranks.at(std::clamp<size_t>(lvl, 1, ranks.size()) - 1);
  rank->mesh = model.rankMesh;
  rank->palette = model.rankMaterial;
  emblem->sprite = GameDataHolder::GetRankIcon(lvl);

  const std::vector<std::string> keys = UnlockKeysOf(lvl);
  for (size_t i = 0; i < unlockContent.size(); ++i) {
    // Hides the parent, so a spare line disappears together with whatever surrounds its text. Keys
    // beyond the number of lines are not shown.
    unlockContent[i]->Owner().Parent()->SetActive(i < keys.size());
    if (i < keys.size()) unlockContent[i]->TranslateTextField(keys[i], /*upperCase=*/true);
  }
  co_await WaitUntil([this] { return isFinished; });
}

void RankUpPanel::Start() {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().result_levelUp);
}

void RankUpPanel::OnContinue() {
  // Ends the wait in SetRankAndPanel; set while the panel still exists, because the condition
  // reads it from there.
  isFinished = true;
  DestroyObject();
}

void RankUpPanel::PlayEffect() {
  rankLandingEffect->Play();
}

void RankUpPanel::PlayGlowEffect() {
  glowEffect->Play();
}

void RankUpPanel::RestartAnimation() {
  rankAnimator->Play("RankUpAnimation", 0);
}

}  // namespace game
