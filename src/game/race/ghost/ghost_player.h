#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/race/ghost/ghost_path.h"

namespace game {

class Animators;
class GhostLook;
class Skier;

/// Replays the opponent's run beside the skier. Without a usable run it stays inactive.
class GhostPlayer : public Component {
  COMPONENT(GhostPlayer, Component)

 public:
  bool IsVisible() const;
  /// The player's setting. It cannot show a ghost that has no run.
  void SetVisible(bool visible);

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  bool LoadPath();
  void InitializeGhostPlayer();
  void PassReachedPoints();
  void Show(const GhostPoint& point);
  void GhostSkierEvents(const GhostPoint& point);

  Ref<Skier> player;
  Ref<Animators> animators;
  Ref<GhostLook> look;
  /// From the distance to the skier to the ghost's opacity.
  Curve distanceAlpha;

  std::vector<GhostPoint> path;
  size_t lastReachedPoint = 0;
  float currentPlayTime = 0;
  bool isPlaying = false;
};

}  // namespace game
