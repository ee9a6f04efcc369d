#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

struct Resort;

/// The cup that stands on the home screen while the selected resort holds a season reward.
class RewardStatue : public Component {
  COMPONENT(RewardStatue, Component)

 public:
  /// Fetches `DataHolder::resortMpRewards`, unless that was done a short while ago or a fetch is under way,
  /// whose answer it then waits for. A forced fetch always asks. A cancelled fetch ends quietly and changes
  /// nothing.
  static Task<> UpdateRewardData(bool forceUpdate);

  Task<> GetMPRewards();
  void ChangeResort(const Resort& resort);

 private:
  static Task<> RefreshRewardData();
  void SetStatue();

  /// When the last fetch that got an answer began.
  static inline std::optional<WallClock::TimePoint> lastRewardCheck;
  /// The latest fetch, which later callers share while it runs.
  static inline Task<> rewardRefresh;

  Ref<Object> statueObj;
  Ref<Text> cupName, divisionText;
  Ref<Image> cupImage;
  /// By division, the lowest first.
  std::vector<Sprite> cups;
  const Resort* lastResort = nullptr;
};

}  // namespace game
