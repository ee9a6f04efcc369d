/*
 * Keeps behaviours by name, from their registration during static initialisation to their lookup
 * by node.
 */
#include "engine/animation/state_behaviour.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, StateBehaviour, std::less<>>& Registry() {
  // Built on the first call, since other source files may register before this file's globals
  // exist.
  static std::map<std::string, StateBehaviour, std::less<>> registry;
  return registry;
}

}  // namespace

bool StateBehaviour::Register(std::string_view name, StateBehaviour behaviour) {
  // A duplicate name keeps the first entry and returns false.
  return Registry().emplace(name, std::move(behaviour)).second;
}

const StateBehaviour& StateBehaviour::Named(const Node& name) {
  const auto found = Registry().find(name.Text());
  if (found == Registry().end()) name.Fail("there is no state behaviour \"" + name.text + "\"");
  return found->second;
}

}  // namespace engine
