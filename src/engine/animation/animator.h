#pragma once

#include <set>

#include "engine/animation/animator_controller.h"

namespace engine {

/// Plays a state machine of keyframed clips on its object and those below it.
/// Deactivating the object sends it back to its entry state and clears its triggers.
class Animator : public Component {
  COMPONENT(Animator, Component)

 public:
  /// Stays set until a transition uses it.
  void SetTrigger(const std::string& name) { triggers.insert(name); }
  void ResetTrigger(const std::string& name) { triggers.erase(name); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(const std::string& name, float value) { controller.parameters[name] = value; }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  /// Enters a state, `seconds` into it, when the animator next runs; so also after a later activation.
  void Play(const std::string& state, float seconds = 0);

  // Of the first layer.
  const std::string& CurrentState() const { return Current().name; }
  float CurrentLength() const { return Current().length; }
  float CurrentTime() const { return playheads.empty() ? 0 : playheads.front().time; }
  /// The length of any state, in seconds; 0 when there is none of that name.
  float LengthOf(std::string_view state) const;

  /// Takes another file of assets/animators.
  void SetController(const std::string& name);

  void OnEnable() override;
  void Animate() override;
  void OnDisable() override;

  float speed = 1;

 private:
  using State = AnimatorController::State;
  using Transition = AnimatorController::Transition;

  /// Where one layer stands.
  struct Playhead {
    const AnimatorController::Layer* layer;
    const State* state;
    float time = 0;
    float sinceEntry = 0;
    size_t nextCue = 0;
    bool ended = false;
    /// The last pose has been written, so other code may change the properties.
    bool settled = false;
    const State* requested = nullptr;
    float requestedTime = 0;
  };

  /// What is known of one animated property.
  struct Channel {
    std::optional<Vec4> authored;
    std::optional<Vec4> written;
    std::optional<Vec4> fadeFrom;
    Vec4 sum{0};
    float weight = 0;
  };

  const State& Current() const;
  void PlayFromStart(const std::string& state) { Play(state); }
  void Rewind();
  void Step(Playhead& playhead, float seconds);
  void Enter(Playhead& playhead, const State& state, float time);
  bool TakeTransition(Playhead& playhead);
  bool Holds(const AnimatorController::Condition& condition, const Playhead& playhead) const;
  void FireCues(Playhead& playhead);
  void Pose(Playhead& playhead);
  void Accumulate(const AnimatorController::Clip& clip, float time, float weight);

  AnimatorController controller;
  std::vector<Playhead> playheads;
  std::vector<Channel> channels;
  std::set<std::string> triggers;
  /// Counts rewinds, so that a step notices when one of its own calls has caused one.
  int rewinds = 0;
  bool needsRestoring = false;
};

}  // namespace engine
