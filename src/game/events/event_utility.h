#pragma once

#include <span>

#include "game/collection/cards/card_data.h"
#include "game/events/event_records.h"

namespace game::EventUtility {

/// The player's cards of a discipline, each with `isPlayable` set. A card must pass every rule that decides
/// anything, and there must be such a rule.
std::vector<CardData> ApplyRules(int trackType, std::span<const EventRules> rules);
/// The same for the event's track; empty if this version of the game lacks it.
std::vector<CardData> CardsFor(const EventData& event);
bool CompareRule(int cardValue, int ruleValue, EventRuleSign sign);

/// "26h 5m". Until the end the minutes are at least 1.
std::string TimeLeft(int64_t unixTimeStamp);
/// "1st", "2nd", "3rd", and "th" for all others; empty for none.
std::string Ordinal(std::optional<int> position);

}  // namespace game::EventUtility
