/*
 * Chooses one tip from the state of the player's card and ties the button to the screen where the
 * advice can be followed. Start tests in order of priority: a specialization that does not suit
 * the track, then a skill slot that could be filled, then upgrading cards as the fallback. The
 * shortcuts leave through LeaveRace, each with a status of its own, so the reports tell them
 * apart.
 */
#include "game/race_screens/after_race/gameplay_tip_box.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/race_screens/after_race/leave_race.h"
#include "game/race_screens/pre_race/line_up.h"
#include "game/shop/ui_shop_screen.h"

namespace game {
namespace {

using enum AnalyticsData::SkierStatus;

/// Also true when the track recommends nobody.
bool SuitsTrack(const DefinitionCard& card) {
  const GameManager& manager = *GameManager::Instance();
  const auto tracks = DataHolder::GetResortTracks(manager.CurrentResortID);
  const auto track = std::ranges::find(tracks, manager.Track->trackId, &DefinitionResort::id_track);
  // A track that is missing from the resort's list, or a recommended skier that is not found,
  // gives null and counts as no recommendation.
  const SkierInfo* recommended =
      track == tracks.end() ? nullptr : GameDataHolder::GetSkier(track->recommended_skier);
  return !recommended || recommended->specialization == card.specialization();
}

/// An empty slot that the pre-race screen offers to fill. With fewer skills of the discipline than slots, the
/// last slots are locked there.
bool HasFillableSlot(const DefinitionCard& card) {
  // A card of tier 4 with two owned skills has two usable slots, so slots 0 and 1 are checked and
  // the locked 2 and 3 are ignored. Without any skills the range is empty and the answer is false.
  const int usable = std::min(card.tier, static_cast<int>(OwnedSkills(card.type_skier).size()));
  return std::ranges::any_of(std::views::iota(0, usable),
                             [&](int slot) { return !DataHolder::GetSkillForSkier(card.id_skier, slot); });
}

}  // namespace

DESCRIBE(GameplayTipBox) {
  FIELDS(tipContainer, rightSpecializationTipTemplate, equipSkillsTipTemplate, upgradeCardsTipTemplate,
         mButton);
  HANDLERS(GoToShop);
}

void GameplayTipBox::Start() {
  // A player without a definition card skips both checks and gets the upgrade tip.
  const DefinitionCard* card = DataHolder::currentUserPlayer->definitionCard();
  if (card && !SuitsTrack(*card)) {
    ShowTip(rightSpecializationTipTemplate, GoToPreplay);
  } else if (card && HasFillableSlot(*card)) {
    ShowTip(equipSkillsTipTemplate, GoToPreplay);
  } else {
    ShowTip(upgradeCardsTipTemplate, GoTopProfileDeck);
  }
}

void GameplayTipBox::GoToPreplay() {
  LeaveRace({ScreenName::Track, {{"ShowPreplay", true}}, /*IgnoreHistory=*/true}, FINISH_PREPLAY);
}

void GameplayTipBox::GoTopProfileDeck() {
  const ScreenParams param{{"scroll_to_card", DataHolder::currentUserPlayer->id_card}};
  LeaveRace({ScreenName::ProfileDeck, param, /*IgnoreHistory=*/true}, FINISH_SKIER);
}

void GameplayTipBox::GoToShop() {
  const ScreenParams param{{UIShopScreen::SCROLL_TO_HEADER, HeaderType::Chest}};
  LeaveRace({ScreenName::Shop, param, /*IgnoreHistory=*/true}, FINISH_SHOP);
}

void GameplayTipBox::ShowTip(const Template& tip, void (*shortcut)()) {
  Instantiate(tip, tipContainer);
  // Cleared first so that a tap runs one shortcut; a listener left from before would leave the
  // race a second time. The shortcuts are static, so the button keeps no pointer to this box.
  mButton->onClick.Clear();
  mButton->onClick.Add(shortcut);
}

}  // namespace game
