#pragma once

#include "game/events/event_records.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class EventRow;

/// The list of events. It keeps a row for each, of the kind that its status asks for.
class EventsOverview : public Component {
  COMPONENT(EventsOverview, Component)

 public:
  /// Makes the list reopen the detail screen when it is next shown.
  static inline bool onBackFromTrack = false;

  // What rows report.
  static inline Event<std::shared_ptr<EventData>> OnHighLightShow;
  static inline Event<EventsDynamicData> OnStatusChanged;
  static inline Event<int> OnEventDispose;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnScrollUpdate();
  void OpenLink();
  /// From the word that the events could not be loaded.
  void AskAgain();
  void ShowNotLoaded(bool shown);

  /// `mayReset` lets a state without a row start the list anew, which happens once in a refresh.
  Task<> UpdateEvents(bool mayReset);
  Task<> UpdateDynamicData(bool mayReset);
  void ApplyState(EventsDynamicData state);
  void RefresConditions();
  void ChangeStatus(EventsDynamicData state);
  void RemoveEvent(int id_event);
  void ResetEvents();
  /// A tutorial event hides all others.
  void ArrangeRows();
  void SortEvents();

  Task<> ShowEventHighLight(std::shared_ptr<EventData> event);
  Task<> OpenDetailScreen();

  Ref<EventRow> CreateEventRow(std::shared_ptr<EventData> event);
  Ref<EventRow> FindRow(int id_event) const;
  std::string GetJoinedEvents() const;

  Template openRow, joinedRow, completedRow, joinDialog, maintenance;
  Ref<Object> eventsHolder, loadingHolder, headerRibbon, championshipBanner;
  /// Says that the server did not give the events, and stands in for the list until it does.
  Ref<Object> notLoaded;
  Ref<Text> championshipText;
  Ref<ScrollView> scrollRect;
  /// The least seconds between two fetches of the events, of their states, and of the states by pulling.
  float eventDataTimer = 60, dynamicDataTimer = 18, scrollUpdateTimer = 5;

  /// In the order in which they were received.
  std::vector<Ref<EventRow>> rows;
  /// When each was last fetched, in Unix seconds.
  double lastCheckEventData = 0, lastCheckDynamicData = 0, scrollUpdate = 0;
  SingleFlow joining;
};

}  // namespace game
