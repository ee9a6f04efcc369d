/*
 * Makes the waiting panel for its holds, and triggers its "Show" animation ten seconds after it
 * wakes.
 */
#include "game/server/waiting_for_server_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"

namespace game {
namespace {

constexpr float SHOW_DELAY_SECONDS = 10;

}  // namespace

DESCRIBE(WaitingForServerPanel) {
  FIELDS(animator);
}

WaitingForServerPanel::Hold::Hold() {
  // Hands over a way to make the panel, not a panel, which leaves the making to `Acquire`.
  Acquire([] { return Instantiate<WaitingForServerPanel>("UI/WaitingForServerPanel"); });
}

void WaitingForServerPanel::Awake() {
  StartRoutine(DelayShow());
}

Routine WaitingForServerPanel::DelayShow() {
  co_await WaitForSeconds(SHOW_DELAY_SECONDS);
  animator->SetTrigger("Show");
  Log::Info("Showing connection window.");
}

}  // namespace game
