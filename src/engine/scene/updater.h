#pragma once

#include <type_traits>

#include "engine/scene/component.h"

namespace engine {

/// Calls the running components back, in the order in which they were first enabled.
class Updater {
 public:
  enum Phase { FixedUpdate, Update, Animate, LateUpdate, PHASE_COUNT };

  /// The phases that `T` has a callback for. Most components have none, and so cost nothing per frame.
  template <class T>
  static constexpr unsigned PhasesOf() {
    using Inherited = void (Component::*)();
    return !requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; } << FixedUpdate |
           !requires { requires std::is_same_v<decltype(&T::Update), Inherited>; } << Update |
           !requires { requires std::is_same_v<decltype(&T::Animate), Inherited>; } << Animate |
           !requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; } << LateUpdate;
  }

  static void Add(Component& component);
  /// Starts the components that are due, then runs the phase.
  static void Run(Phase phase);
  static void StartNewcomers();
  static void Clear();
};

}  // namespace engine
