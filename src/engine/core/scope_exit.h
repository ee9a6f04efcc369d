#pragma once

#include <utility>

namespace engine {

/// Calls a function when it goes out of scope, however that happens. The function must not throw.
template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action(std::move(action)) {}
  ~ScopeExit() { action(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action;
};

}  // namespace engine
