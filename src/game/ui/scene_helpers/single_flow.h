#pragma once

#include <memory>

namespace game {

/// Lets one flow run at a time, so that a second tap cannot buy, claim or join twice:
///
///     const auto turn = purchase.TryBegin();
///     if (!turn) co_return;
///
/// The guard of a once-only action lasts until the screen shows its outcome. Where that comes after the flow,
/// with a reload or another view, the flow calls `Done` once the action has gone through: no tap begins it
/// again until the screen shows what is now so and calls `Reopen`, or the button goes with its screen.
class SingleFlow {
 public:
  /// The flow runs for as long as the result is kept. Empty while another one runs, or after `Done`.
  [[nodiscard]] std::shared_ptr<void> TryBegin() {
    if (IsRunning() || done) return nullptr;
    auto turn = std::make_shared<bool>();
    running = turn;
    return turn;
  }

  /// The action went through, and the screen does not show it yet.
  void Done() { done = true; }
  /// The screen shows the outcome.
  void Reopen() { done = false; }

  bool IsRunning() const { return !running.expired(); }

 private:
  std::weak_ptr<void> running;
  bool done = false;
};

}  // namespace game
