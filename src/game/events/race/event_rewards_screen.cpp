/*
 * Fills one or two cards from a race's rewards, then hands back a task that stays open until Close
 * completes it.
 */
#include "game/events/race/event_rewards_screen.h"

#include "engine/scene/describe.h"
#include "game/collection/cards/card.h"
#include "game/core/profile/profile.h"

namespace game {
namespace {

// A reward of another kind, or a card whose id the profile does not find, leaves the view as it
// was.
void Fill(Card& view, const ChestReward& reward) {
  if (reward.reward == "coins" || reward.reward == "money") {
    view.SetCoins(reward.amount);
  } else if (reward.reward == "gems") {
    view.SetGems(reward.amount);
  } else if (const auto card = Profile::FindCard(reward.id_item); card && reward.reward == "cards") {
    view.SetSkier(*card, /*showProgress=*/true, reward.amount, /*showUpgrade=*/false);
  }
}

}  // namespace

DESCRIBE(EventRewardsScreen) {
  FIELDS(cardLeft, cardRight);
  HANDLERS(Close);
}

Task<> EventRewardsScreen::Show(const ChestRewards& eventRewards) {
  SetActive(true);
  Fill(*cardLeft, eventRewards.front());
  cardRight->SetActive(eventRewards.size() == 2);
  if (eventRewards.size() == 2) Fill(*cardRight, eventRewards.back());
  // A fresh source for each showing, so a task that an earlier Close completed is not handed out
  // again.
  closed = {};
  return closed.GetTask();
}

void EventRewardsScreen::Close() {
  SetActive(false);
  closed.Complete();
}

}  // namespace game
