#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/prelude.h"
#include "game/server/action_key.h"
#include "game/server/panel_hold.h"

namespace game {

/// Runs `ask` until the server agrees, behind the connection panel from its second time on, so that the
/// player hears of a refusal and chooses when to try again. Every ask is the same action, and carries its one
/// key. False when the server refuses for good, once the player has read that the action did not go through,
/// or that the server could not confirm it. `notDone` says what stands after a refusal where something does,
/// in place of "nothing was changed".
Task<bool> AskUntilAgreed(std::function<Task<bool>(ServerApi::ActionKey)> ask,
                          std::optional<std::string> notDone = std::nullopt);
/// Raised when `AskUntilAgreed` has given up and the player has read why, so that what pointed at the action
/// can point at it again.
inline Event<> ActionNotDone;

/// Tells the player that the server is out of reach, and holds every failed operation until Retry.
class ConnectionPanel : public Component {
  COMPONENT(ConnectionPanel, Component)

 public:
  /// Keeps the panel up from the first `WaitForRetry` until it goes out of scope.
  class Hold : public PanelHold<ConnectionPanel> {
   public:
    /// Ends at the next press of Retry, or when the panel goes with its scene.
    Task<> WaitForRetry();
  };

  /// Reports how often the panel was needed since the last report.
  static void SendConnectionErrors();

  void OnRetryPressed();

 private:
  /// `joining` is a holder's first wait; the others have failed again.
  Task<> WaitForRetry(bool joining);

  Ref<Animator> animator;
  /// From a press of Retry until the next wait.
  bool connecting = false;
  int retryPresses = 0;
};

}  // namespace game
