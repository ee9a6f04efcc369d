#pragma once

#include "game/events/list/event_row.h"

namespace game {

class EventRewardRow;

/// An event whose time is over. It waits while the server evaluates, and then offers the reward.
class CompletedEventRow : public EventRow {
  COMPONENT(CompletedEventRow, EventRow)

 public:
  void SetEventData(std::shared_ptr<EventData> data) override;
  void SetDynamicData(const EventsDynamicData& data) override;
  void OnAction() override { Claim(); }
  void Update() override;

 private:
  static constexpr int COOLDOWN_SECONDS = 210;
  static constexpr float POLL_SECONDS = 20;

  void ShowResultTable();
  void ShowStatus();
  Task<> UpdateStatus();
  Task<> Claim();
  std::vector<DefinitionEventRewards> OwnRewards() const;
  int ChestTier() const;

  Ref<Text> position, cooldownTimerText;
  Ref<EventRewardRow> rewardRow;
  Ref<Object> claimButton, cooldonwInfoHolder, notRanked;

  /// Since the last poll.
  float updateTime = POLL_SECONDS;
  bool rewardsClaimed = false;
  SingleFlow claim;
};

}  // namespace game
