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

/// Tells the player that the server is out of reach, or that it refused, and holds every failed operation
/// until Retry.
class ConnectionPanel : public Component {
  COMPONENT(ConnectionPanel, Component)

 public:
  /// What the panel tells the player.
  enum class Cause {
    /// The exchange failed: the server may be out of reach.
    Lost,
    /// The server answered, and did not do it.
    Refused,
  };

  /// Keeps the panel up from the first `WaitForRetry` until it goes out of scope.
  class Hold : public PanelHold<ConnectionPanel> {
   public:
    /// Ends at the next press of Retry, or when the panel goes with its scene. The panel says why it is up
    /// as its latest holder's `cause` says.
    Task<> WaitForRetry(Cause cause = Cause::Lost);
  };

  /// Whether the panel is up. No race starts meanwhile, and the one that runs stands still, since the player
  /// is not at its controls.
  static bool IsUp() { return Hold::AnyOpen(); }

  /// Reports how often the panel was needed since the last report.
  static void SendConnectionErrors();

  void OnRetryPressed();

 private:
  /// `joining` is a holder's first wait; the others have failed again.
  Task<> WaitForRetry(bool joining, Cause cause);
  void Tell(Cause cause);

  Ref<Animator> animator;
  /// The title and the words of each cause.
  std::vector<Ref<Object>> lostWords, refusedWords;
  /// From a press of Retry until the next wait.
  bool connecting = false;
  int retryPresses = 0;
};

}  // namespace game
