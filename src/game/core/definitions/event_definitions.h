#pragma once

#include <string>

#include "engine/core/record.h"
#include "game/collection/reward_type.h"

namespace game {

enum class EventTypes { tutorial, slalom };

enum class PaymentType { free, money, gems, video_ads };

enum class EventModifierTypes {
  StartBoost,
  FinishBoost,
  BonusCards,
  BonusGems,
  BonusCoins,
  PenaltyKiller,
  FreeAttempt,
  DeepSnowBoost,
};

/// Size and fees of a kind of event.
struct DefinitionEvents {
  EventTypes type_event = EventTypes::tutorial;
  int num_players = 0;
  int entry_fee = 0;
  int new_attempt_fee = 0;
  PaymentType currency = PaymentType::free;
  PaymentType new_attempt_currency = PaymentType::free;
  RECORD(type_event, num_players, entry_fee, new_attempt_fee, currency, new_attempt_currency)
};

/// One face of the slot machine that is spun before an event race.
struct DefinitionEventModifier {
  int type = 0;  ///< An `EventModifierTypes`.
  int tier = 0;
  float effect_value = 0;
  int probability_left_slot = 0;
  int probability_right_slot = 0;
  std::string name_key;
  std::string description_key;
  RECORD(type, tier, effect_value, probability_left_slot, probability_right_slot, name_key, description_key)
};

struct DefinitionEventRewards {
  int id = 0;
  int position = 0;
  int progress_group = 0;
  EventTypes type_event = EventTypes::tutorial;
  int id_item = 0;
  int amount = 0;
  std::string type_item;
  RECORD(id, position, progress_group, type_event, id_item, amount, type_item)

  RewardType eventRewardType() const;
};

/// A timed upgrade for event races.
struct DefinitionUpgrades {
  int id = 0;
  int price = 0;
  int duration = 0;
  float value = 0;
  RECORD(id, price, duration, value)
};

}  // namespace game
