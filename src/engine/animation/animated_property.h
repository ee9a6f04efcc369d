#pragma once

#include <functional>
#include <string>

#include "engine/data/read.h"

namespace engine {

/// Something of an object or a component that a clip can key.
struct AnimatedProperty {
  /// Finds "Object.property" or "Object.Component.field", written as the key of `track`. An empty object
  /// name is the animator's own.
  static AnimatedProperty Resolve(const Node& track, Scope scope);

  std::string name;
  /// An authored key's value as numbers.
  std::function<Vec4(const Node&)> parse;
  /// Empty where the present value cannot be read back.
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  /// False for switches, pictures and the like, which jump from key to key.
  bool blends = true;
};

}  // namespace engine
