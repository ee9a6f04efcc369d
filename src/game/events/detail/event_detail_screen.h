#pragma once

#include "game/events/event_records.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class EventSummary;

/// A joined or finished event, over the list: its table, its rewards, and the way into its races. One screen
/// serves all events.
class EventDetailScreen : public Component {
  COMPONENT(EventDetailScreen, Component)

 public:
  /// Shows the screen, which it creates under the menu's current one if need be.
  static void Open(std::shared_ptr<EventData> data, const EventsDynamicData& state, bool finishedEvent);

  void Update() override;
  void OnDisable() override;

 private:
  void SetEvent(std::shared_ptr<EventData> data, const EventsDynamicData& state, bool finishedEvent);
  void SetRankingTable(bool isBetter);
  void SetPlayButton();
  void GoBack();
  void DestroyWindow() { SetActive(false); }

  Task<> OnPlay(EventRaceType raceType);
  void HandOverRace(EventRaceType raceType);
  void ShowPreplayScreen();

  static inline Ref<EventDetailScreen> instance;

  Ref<EventSummary> summary;
  Ref<Text> attempts, attemptPrice;
  Ref<ScrollView> scroll;
  /// The buttons of both kinds of race.
  Ref<Object> playButtons;
  /// The attempts that are left, or else the price of one and the ad that may pay it.
  Ref<Object> ticketElement, horizontalGroup, adElement;
  Template rankRowPrefab, rewardRowPrefab;
  Ref<Object> rankRowHolder, rewardRowHolder;
  Ref<Animator> animator;

  std::shared_ptr<EventData> eventData;
  std::shared_ptr<EventDetail> detail;
  /// The index of the player's row in the table.
  int playerPosition = 0;
  SingleFlow starting;
};

}  // namespace game
