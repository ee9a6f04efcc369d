#pragma once

#include <functional>

#include "engine/data/node.h"
#include "engine/scene/object.h"

namespace engine {

/// What a state of any animator may carry by name, `behaviours: [Name]`: something done to the animator's
/// object as the state is entered or left. Register one in its source file with `STATE_BEHAVIOUR`.
struct StateBehaviour {
  std::function<void(Object&)> onEnter, onExit;

  static bool Register(std::string_view name, StateBehaviour behaviour);
  /// Fails when there is none of that name.
  static const StateBehaviour& Named(const Node& name);
};

}  // namespace engine

#define STATE_BEHAVIOUR(Name, ...)                          \
  [[maybe_unused]] static const bool IS_REGISTERED_##Name = \
      ::engine::StateBehaviour::Register(#Name, ::engine::StateBehaviour __VA_ARGS__)
