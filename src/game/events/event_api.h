#pragma once

#include "game/events/event_records.h"
#include "game/prelude.h"

namespace game::ServerApi {

// The reads ask a refusal again behind the connection panel: an empty list would read as no events.

/// `id_events` lists those already held, with commas. Nothing while the server holds events back.
Task<std::optional<std::vector<EventData>>> GetEvents(std::string id_events);
/// Of the listed events, or with the empty text of all.
Task<std::vector<EventsDynamicData>> GetEventsDynamicData(std::string id_events);
/// Nothing when the server holds no entry of the player's in it, such as once its reward is claimed.
Task<std::optional<EventsDynamicData>> GetSingleDynamic(int id_event);
Task<EventDetail> GetEventDetail(int id_event);

Task<bool> JoinEvent(int id_event);
Task<bool> BuyEventAttempt(int id_event);
/// Spends an attempt, or announces a training run.
Task<bool> PlayEvent(EventRaceData raceData);
Task<EventResultData> GetEventReward(int id_event);

/// What the modifiers of a run have paid.
Task<ChestRewards> SendEventResult(int idCard, int idEvent, int penaltyCount, DefinitionEventModifier left,
                                   DefinitionEventModifier right, bool finishStatus);
Task<std::vector<Upgrade>> GetCurrentUpgrades();
Task<bool> BuyUpgrade(int upgradeId);
Task<bool> BuyRerollModifiers(int eventID);

}  // namespace game::ServerApi
