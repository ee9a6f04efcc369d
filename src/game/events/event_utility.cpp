/*
 * Decides which of the player's cards may enter an event, and writes times and places as text.
 * CardsFor looks up the event's track and hands its discipline to ApplyRules, which drops cards of
 * other disciplines and marks the rest by what Passes makes of the rules. Nothing is kept between
 * calls: the cards come from the profile, and TimeLeft reads the clock.
 */
#include "game/events/event_utility.h"

#include "game/core/profile/profile.h"
#include "game/core/registries/track_holder.h"
#include "game/prelude.h"

namespace game::EventUtility {
namespace {

/// Nothing for a rule that does not decide.
std::optional<bool> Judge(const DefinitionCard& card, const EventRules& rule) {
  switch (rule.type) {
    case EventRulesType::none:
      return true;
    case EventRulesType::id_card:
      return CompareRule(card.id_card, rule.value, rule.sign);
    case EventRulesType::id_skier:
      return CompareRule(card.id_skier, rule.value, rule.sign);
    case EventRulesType::tier:
      return CompareRule(card.tier, rule.value, rule.sign);
    case EventRulesType::level:
      return CompareRule(card.level, rule.value, rule.sign);
    case EventRulesType::type_skier:
      return std::nullopt;
  }
  Log::Error("Does not recognize rule type");
  return std::nullopt;
}

bool Passes(const DefinitionCard& card, std::span<const EventRules> rules) {
  // Stays empty until a rule decides. An empty list, or one with nothing but type_skier rules,
  // therefore ends as false, while a lone `none` rule passes the card.
  std::optional<bool> passes;
  for (const EventRules& rule : rules) {
    if (const std::optional<bool> verdict = Judge(card, rule)) passes = passes.value_or(true) && *verdict;
  }
  return passes.value_or(false);
}

}  // namespace

std::vector<CardData> ApplyRules(int trackType, std::span<const EventRules> rules) {
  std::vector<CardData> cards;
  // The loop variable is a copy, so isPlayable is set for the caller without touching the
  // profile's card.
  for (CardData card : Profile::Cards) {
    if (card.definition().type_skier != trackType) continue;
    card.isPlayable = card.owned && card.unlocked && Passes(card.definition(), rules);
    cards.push_back(card);
  }
  return cards;
}

std::vector<CardData> CardsFor(const EventData& event) {
  const TrackData* track = TrackHolder::GetTrack(event.id_track);
  return track ? ApplyRules(track->discipline, event.rules) : std::vector<CardData>();
}

bool CompareRule(int cardValue, int ruleValue, EventRuleSign sign) {
  switch (sign) {
    case EventRuleSign::less:
      return cardValue < ruleValue;
    case EventRuleSign::more:
      return cardValue > ruleValue;
    case EventRuleSign::equal:
      return cardValue == ruleValue;
  }
  Log::Error("Does not recognize compare sign");
  return true;
}

std::string TimeLeft(int64_t unixTimeStamp) {
  const int64_t seconds = unixTimeStamp - WallClock::UnixSeconds();
  if (seconds <= 0) return "0h 0m";
  // 93900 seconds give 26 hours and 1565 % 60 = 5 minutes; 30 seconds give "0h 1m".
  return fmt::format("{}h {}m", seconds / 3600, std::max<int64_t>(seconds / 60 % 60, 1));
}

std::string Ordinal(std::optional<int> position) {
  if (!position) return "";
  return fmt::format("{}{}", *position,
                     position == 1   ? "st"
                     : position == 2 ? "nd"
                     : position == 3 ? "rd"
                                     : "th");
}

}  // namespace game::EventUtility
