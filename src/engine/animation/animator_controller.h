#pragma once

#include <map>

#include "engine/animation/animated_property.h"
#include "engine/animation/curve.h"
#include "engine/scene/wiring.h"

namespace engine {

/// An authored state machine, bound to the objects that it animates. docs/templates.md describes the format.
struct AnimatorController {
  struct Key {
    float time;
    Vec4 value;
    /// How the value gets here from the key before.
    Ease ease;
  };

  struct Track {
    size_t property;
    std::vector<Key> keys;

    Vec4 Sample(float time) const;
  };

  /// Tracks, and further clips that are blended by where a parameter lies between their thresholds.
  struct Clip {
    std::vector<Track> tracks;
    std::string blendParameter;
    std::vector<Clip> blended;
    float threshold = 0;
  };

  struct Condition {
    enum class Test { IsSet, IsClear, Equal, NotEqual, Less, Greater };
    std::string parameter;
    Test test;
    float operand;
  };

  struct Transition {
    std::vector<Condition> conditions;
    size_t target;
  };

  struct Cue {
    float time;
    BoundCall call;
  };

  struct State {
    std::string name;
    Clip clip;
    float length = 0;
    bool loops = false;
    /// Seconds over which the pose that it is entered with gives way to its own.
    float fade = 0;
    float speed = 1;
    std::string speedParameter;
    std::vector<Transition> transitions;
    std::vector<Cue> cues;
    std::vector<BoundCall> onEnter, onExit;
  };

  struct Layer {
    /// The first is the entry state.
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
    /// Every property that one of its states keys.
    std::vector<size_t> properties;
  };

  /// The condition that holds once a state has played to its end.
  static constexpr std::string_view END = "end";

  std::vector<Layer> layers;
  std::vector<AnimatedProperty> properties;
  std::map<std::string, float, std::less<>> parameters;
  bool unscaled = false;
  /// What a state does not key goes back to its authored value, instead of staying as it is.
  bool restores = false;
};

/// The name of a file in assets/animators, or a controller written in place.
void ReadValue(const Node& node, AnimatorController& controller, Scope scope);

}  // namespace engine
