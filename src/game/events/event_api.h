#pragma once

#include "game/events/event_records.h"
#include "game/prelude.h"

namespace game::ServerApi {

// The reads ask a refusal again behind the connection panel, a few times, and then give nothing: an empty
// list would read as no events.

struct EventList {
  std::vector<EventData> events;
  /// The server holds the events back for now.
  bool heldBack = false;
};

/// `id_events` lists those already held, with commas. Nothing when they could not be loaded.
Task<std::optional<EventList>> GetEvents(std::string id_events);
/// Of the listed events, or with the empty text of all. Nothing when they could not be loaded.
Task<std::optional<std::vector<EventsDynamicData>>> GetEventsDynamicData(std::string id_events);
/// Nothing when the server holds no entry of the player's in it, such as once its reward is claimed, or when
/// it could not be loaded.
Task<std::optional<EventsDynamicData>> GetSingleDynamic(int id_event);
/// Nothing when it could not be loaded.
Task<std::optional<EventDetail>> GetEventDetail(int id_event);

Task<bool> JoinEvent(int id_event);
Task<bool> BuyEventAttempt(int id_event);
/// Spends an attempt, or announces a training run.
Task<bool> PlayEvent(EventRaceData raceData);
Task<EventResultData> GetEventReward(int id_event);

/// What the modifiers of a run have paid.
Task<ChestRewards> SendEventResult(int idCard, int idEvent, int penaltyCount, DefinitionEventModifier left,
                                   DefinitionEventModifier right, bool finishStatus);
/// Nothing when they could not be loaded.
Task<std::optional<std::vector<Upgrade>>> GetCurrentUpgrades();
Task<bool> BuyUpgrade(int upgradeId);
Task<bool> BuyRerollModifiers(int eventID);

}  // namespace game::ServerApi
