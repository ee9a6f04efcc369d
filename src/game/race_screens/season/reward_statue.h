#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

struct Resort;

/// The cup that stands on the home screen while the selected resort holds a season reward.
class RewardStatue : public Component {
  COMPONENT(RewardStatue, Component)

 public:
  /// Fetches `DataHolder::resortMpRewards`, unless that was done a short while ago. A cancelled fetch ends
  /// quietly and changes nothing.
  static Task<> UpdateRewardData(bool forceUpdate);

  Task<> GetMPRewards();
  void ChangeResort(const Resort& resort);

 private:
  void SetStatue();

  /// When the last fetch that got an answer began.
  static inline std::optional<WallClock::TimePoint> lastRewardCheck;

  Ref<Object> statueObj;
  Ref<Text> cupName, divisionText;
  Ref<Image> cupImage;
  /// By division, the lowest first.
  std::vector<Sprite> cups;
  const Resort* lastResort = nullptr;
};

}  // namespace game
