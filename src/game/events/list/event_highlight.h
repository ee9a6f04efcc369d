#pragma once

#include "game/events/event_records.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class EventSummary;

/// The dialog through which the player joins an event.
class EventHighlight : public Component {
  COMPONENT(EventHighlight, Component)

 public:
  /// Whether the player has joined. A join that is under way is waited for, however the dialog is closed.
  Task<bool> ShowJoinWindow(EventData data);

 private:
  Task<> JoinEvent();
  void ExitModal() { actionPerformed = true; }
  /// The mirror of the balance that the fee is taken from; null if there is none.
  int* Balance() const;
  /// True when the player has left for the shop.
  Task<bool> OfferShop();

  Ref<EventSummary> summary;
  Ref<Text> entryFee;
  Template rewardRowPrefab;
  Ref<Object> rewardRowHolder;
  Ref<Animator> animator;

  EventData eventData;
  bool actionPerformed = false;
  bool joinEvent = false;
  SingleFlow joining;
};

}  // namespace game
