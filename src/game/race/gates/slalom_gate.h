#pragma once

#include "game/prelude.h"
#include "game/race/gates/pole_judge.h"

namespace game {

class Skier;

/// Marks where a track wants a gate.
class SlalomGatePlaceholder : public Component {
  COMPONENT(SlalomGatePlaceholder, Component)

 public:
  Template gatePrefab;
  Ref<Object> leftPolePlaceholder, rightPolePlaceholder;
  /// Where the gate pointer aims, from the left pole (0) to the right one (1).
  float trackerPoint = 0.5f;
};

/// One pole of a gate: its judge, and the sound, vibration and sway of a knock.
class SlalomPole : public Component {
  COMPONENT(SlalomPole, Component)

 public:
  void Initialize(PoleJudge::Direction side, const SkierPoints& skier);
  void MyUpdate(const SkierPoints& skier);
  void SetPaused(bool paused);
  const PoleJudge& Judge() const { return judge; }

 private:
  void Knock(const char* trigger, Vec2 skier);

  Ref<Animator> poleAnim;
  PoleJudge judge;
};

/// Two poles that the skier must ride between. A gate raises exactly one pass or one miss.
class SlalomGate : public Component {
  COMPONENT(SlalomGate, Component)

 public:
  /// Builds a gate for each active placeholder of the track, in their order.
  static std::vector<Ref<SlalomGate>> ReplaceSlalomGatePlaceholders(Object& track, const Skier& skier);

  /// One frame's judgement. A gate that the skier has left behind disables itself.
  void MyUpdate(const SkierPoints& skier);

  void OnDisable() override;

 private:
  void InitializeGate(const SlalomGatePlaceholder& placeholder, const SkierPoints& skier);
  Ref<SlalomPole> InstantiatePole(Object& placeholder, PoleJudge::Direction side, const SkierPoints& skier);
  void Decide();
  void SetPaused(bool paused);

  Template polePrefab;
  Ref<SlalomPole> leftSlalomPole, rightSlalomPole;
  bool isDecided = false;
};

}  // namespace game
