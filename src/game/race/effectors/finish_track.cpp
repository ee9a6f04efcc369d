#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "game/core/data_holder.h"
#include "game/race/effectors/line_effectors.h"
#include "game/race/race_time.h"
#include "game/race/skier/skier.h"

namespace game {

/// For development: a handler that ends the race at once, as a win or a loss.
class FinishTrack : public Component {
  COMPONENT(FinishTrack, Component)

 public:
  void OnFinishTrack(bool win) {
    const auto finish = Owner().GetScene()->Root().GetInChildren<FinishEffector>();
    skier->Owner().position = finish->Owner().WorldPosition() + Vec3(0, RUN_IN, 0);
    if (DataHolder::currentOpponentPlayer) SetFinishTime(win);
  }

 private:
  static constexpr float RUN_IN = 13;
  static constexpr float MARGIN_SECONDS = 1.5f;

  void SetFinishTime(bool win) {
    // A gate takes two judgements to count as left behind.
    skier->UpdateGates();
    skier->UpdateGates();
    const auto opponent =
        static_cast<float>(RaceTime::Parse(DataHolder::currentOpponentPlayer->finalTime).value_or(0));
    const float lead = skier->TotalPenalty() + MARGIN_SECONDS;
    skier->timer.mainGameTimer = win ? opponent - lead : opponent + lead;
  }

  Ref<Skier> skier;
};

DESCRIBE(FinishTrack) {
  FIELDS(skier);
  HANDLERS(OnFinishTrack);
}

}  // namespace game
