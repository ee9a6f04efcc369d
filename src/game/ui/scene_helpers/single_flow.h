#pragma once

#include <memory>

namespace game {

/// Lets one flow run at a time, so that a second tap cannot buy or claim twice:
///
///     const auto turn = purchase.TryBegin();
///     if (!turn) co_return;
class SingleFlow {
 public:
  /// The flow runs for as long as the result is kept. Empty while another one runs.
  [[nodiscard]] std::shared_ptr<void> TryBegin() {
    if (IsRunning()) return nullptr;
    auto turn = std::make_shared<bool>();
    running = turn;
    return turn;
  }

  bool IsRunning() const { return !running.expired(); }

 private:
  std::weak_ptr<void> running;
};

}  // namespace game
