#pragma once

#include "engine/data/node.h"

namespace engine {

/// assets/theme.yaml: named `values` and named `styles`. Empty when there is no such file.
const Node& Theme();

/// The names that authored data may use: "$name" stands for a whole value, and "${name}" for part of a text.
/// Behind the ones that are set stand the theme's values.
class Variables {
 public:
  /// Sets the variable named by the node's key.
  void Set(Node value) { values.Set(std::move(value)); }

  /// A copy of `node` with every variable in it replaced.
  Node Substitute(const Node& node) const;
  /// `text` with each "${name}" replaced. Mistakes are reported at `place`.
  std::string Interpolate(std::string_view text, const Node& place) const;

 private:
  const Node& Lookup(std::string_view name, const Node& place) const;

  Node values;
};

}  // namespace engine
