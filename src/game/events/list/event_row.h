#pragma once

#include "engine/render/sprite.h"
#include "game/events/event_records.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class EventSummary;

/// An event in the list. Each status has a kind of row.
class EventRow : public Component {
  COMPONENT(EventRow, Component)

 public:
  virtual void SetEventData(std::shared_ptr<EventData> data);
  virtual void SetDynamicData(const EventsDynamicData& data);
  /// The row's main action.
  virtual void OnAction() {}
  /// Plays the finish animation once the event's time is up.
  void Update() override;

  std::shared_ptr<EventData> eventData;
  EventsDynamicData eventDynamicData;

 protected:
  /// The end of the finish animation. It takes the event off the list.
  virtual void OnEventFinish();
  void PlayFinish();
  /// The row stops counting down, and no longer waits for the event's end.
  void StopWaiting();

  bool eventFinished = false;

 private:
  Ref<EventSummary> summary;
  Ref<Animator> animator;
};

/// An event that the player has not joined.
class OpenEventRow : public EventRow {
  COMPONENT(OpenEventRow, EventRow)

 public:
  void SetEventData(std::shared_ptr<EventData> data) override;
  void SetDynamicData(const EventsDynamicData& data) override;
  void OnAction() override;

 private:
  Ref<Text> price;
  Ref<Button> entryButton;
  Ref<CanvasGroup> group;
  Ref<Image> body, footer;
  Sprite gemEventBody;
  Color footerColor;
};

/// A running event that the player has joined.
class JoinedEventRow : public EventRow {
  COMPONENT(JoinedEventRow, EventRow)

 public:
  void SetDynamicData(const EventsDynamicData& data) override;
  void OnAction() override;
  void Update() override;

 private:
  void OnEventFinish() override;
  Task<> OnBuyAttempt();
  void ShowAttempts();

  Ref<Text> position, attemptsLeft;
  /// One of them is shown: the attempts that are left, or the button that buys one.
  Ref<Object> attempts, buyAttempsButton;
  SingleFlow purchase;
};

}  // namespace game
