#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/registries/track_holder.h"
#include "game/race/game_timer.h"

namespace game {

/// The times of the track's challenges, with a check mark for each one beaten.
class UITaskPanel : public Component {
  COMPONENT(UITaskPanel, Component)

 public:
  void Start() override {
    const std::span<const SingleplayerOpponent> opponents = Opponents();
    for (size_t i = 0; i < taskTexts.size(); ++i) {
      taskTexts[i]->Owner().Parent()->SetActive(i < opponents.size());
      if (i >= opponents.size()) continue;
      taskTexts[i]->text = GameTimer::ConvertDBTime(opponents[i].finalTime);
      checkmarks.at(i)->SetActive(opponents[i].isBeaten());
    }
  }

 private:
  static std::span<const SingleplayerOpponent> Opponents() {
    const TrackData* track = GameManager::Instance()->Track;
    if (!track || !DataHolder::definitionOpponentsMap.contains(track->trackId)) return {};
    return DataHolder::definitionOpponentsMap.at(track->trackId);
  }

  /// Each sits in a row that is hidden with it.
  std::vector<Ref<Text>> taskTexts;
  std::vector<Ref<Object>> checkmarks;
};

DESCRIBE(UITaskPanel) {
  FIELDS(taskTexts, checkmarks);
}

}  // namespace game
