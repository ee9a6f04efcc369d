#pragma once

#include "engine/render/sprite.h"
#include "game/events/event_records.h"
#include "game/prelude.h"

namespace game {

/// A line that describes one entry rule.
class EventRule : public Component {
  COMPONENT(EventRule, Component)

 public:
  void SetDescription(const EventRules& rule);

 private:
  Ref<Text> ruleDescription;
};

/// What every view of an event shows of it: name, track, resort, rules, size, and the time left, which it
/// counts down. See the template Events/Summary.
class EventSummary : public Component {
  COMPONENT(EventSummary, Component)

 public:
  void Show(const EventData& event);
  void Update() override;

 private:
  Task<> ShowResort(int trackId, bool isSpecial);

  Ref<Text> eventName, trackName, participants, eventDuration, ID;
  Ref<Image> icon, flagImage, scenery;
  Sprite specialFlagSprite;
  Ref<Object> eventRuleHolder;
  Template rulePrefab;
  /// From so many seconds before the end, seconds are shown.
  int lastSeconds = 60;
  /// The championship's flag is shown whatever the event's rules.
  bool alwaysSpecialFlag = false;

  int endTime = 0;
};

}  // namespace game
