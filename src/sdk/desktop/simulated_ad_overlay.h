#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace sdk {

/// What the desktop shows for an ad. It can be closed at any time, and rewards only who waits for its end.
class SimulatedAdOverlay : public engine::Component {
  COMPONENT(SimulatedAdOverlay, engine::Component)

 public:
  void SetRewarded(bool value);
  void Close();

  void Update() override;

  engine::Event<> onRewarded;
  engine::Event<> onClosed;

 private:
  void Finish();

  /// Shown while the ad runs, and after its end.
  engine::Ref<engine::Object> playing, finished;
  /// Shown only by an ad that has a reward.
  std::vector<engine::Ref<engine::Object>> rewardNotes;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> secondsLeft;
  float duration = 3;

  float elapsed = 0;
  bool rewarded = false;
};

}  // namespace sdk
