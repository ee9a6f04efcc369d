/*
 * Holds failed operations behind one shared panel until the player presses Retry, and repeats
 * refused actions on top of that. A holder's wait brings the panel up or joins it, then sleeps
 * until the panel's count of presses changes. Showings and presses are also counted in a stored
 * list, which survives until a report has been logged. AskUntilAgreed uses the panel between its
 * asks and ends with a modal window when it gives up.
 */
#include "game/server/connection_panel.h"

#include "engine/animation/animator.h"
#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "game/core/data_manipulator.h"
#include "game/platform/error_log_handler.h"
#include "game/server/server_api.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

using DataManipulator::Storage;
using Device::Reachability;

/// What the player reads when an action did not go through; in English until the texts have been downloaded.
struct Word {
  const char* title;
  const char* englishTitle;
  const char* body;
  const char* englishBody;

  // Translates at the time of the call, so the constants hold only keys and English fallbacks.
  ModalContent Content() const {
    return {.bodyText = Translate(body, {}, {}, englishBody),
            .headerText = Translate(title, {}, {}, englishTitle),
            .firstButtonText = Translate("OK", {}, {}, "OK")};
  }
};

constexpr Word ACTION_NOT_DONE{
    "ActionNotDoneTitle", "Not done", "ActionNotDone",
    "The server did not take this. Nothing was changed or paid; please try again later."};
constexpr Word UNCONFIRMED_ACTION{"ActionUnconfirmedTitle", "Not confirmed", "ActionUnconfirmed",
                                  "The answer was lost, and the server could not confirm whether this was "
                                  "done. Please look again in a moment."};

/// Places in the stored list.
enum Counter { SHOWN, RETRIED, SHOWN_OFFLINE, SHOWN_ON_MOBILE, COUNTER_COUNT };

std::vector<int> LoadCounters() {
  std::vector<int> counters;
  Guarded([&] { counters = DataManipulator::Load<std::vector<int>>(Storage::DEBUG).value_or(counters); });
  // A missing or shorter stored list is filled up with zeros, so every Counter is a valid index
  // afterwards.
  if (counters.size() < COUNTER_COUNT) counters.resize(COUNTER_COUNT);
  return counters;
}

/// A full disk must not keep the player from trying again.
void SaveCounters(const std::vector<int>& counters) {
  Guarded([&] { DataManipulator::Save(counters, Storage::DEBUG); });
}

void Count(Counter counter) {
  std::vector<int> counters = LoadCounters();
  // Stops at the largest int, since signed overflow is undefined.
  if (counters[counter] < std::numeric_limits<int>::max()) ++counters[counter];
  SaveCounters(counters);
}

// Runs only when Acquire finds no panel up, so a holder that joins adds nothing to the counts. One
// showing without a network raises both SHOWN and SHOWN_OFFLINE.
Ref<ConnectionPanel> Appear() {
  const auto panel = Instantiate<ConnectionPanel>("UI/ConnectionPanel");
  const Reachability network = Device::NetworkReachability();
  Count(SHOWN);
  if (network == Reachability::None) Count(SHOWN_OFFLINE);
  if (network == Reachability::MobileData) Count(SHOWN_ON_MOBILE);
  return panel;
}

}  // namespace

DESCRIBE(ConnectionPanel) {
  FIELDS(animator, lostWords, refusedWords);
  HANDLERS(OnRetryPressed);
}

Task<> ConnectionPanel::Hold::WaitForRetry(Cause cause) {
  // Must be read before Acquire, which opens this hold and would make it false every time.
  const bool joining = !IsOpen();
  return Acquire(Appear)->WaitForRetry(joining, cause);
}

void ConnectionPanel::SendConnectionErrors() {
  const std::vector<int> counters = LoadCounters();
  ErrorLogHandler::ErrorLogUnity(
      fmt::format("Connection failed panel shown: {}\nRetry button pushed: {}\nShown with no internet: {}\n"
                  "Shown on mobile network: {}",
                  counters[SHOWN], counters[RETRIED], counters[SHOWN_OFFLINE], counters[SHOWN_ON_MOBILE]),
      ErrorLogHandler::CONNECTION_ERRORS);
  // Zeroed after the report has been logged, so the next one counts only what follows.
  SaveCounters(std::vector<int>(COUNTER_COUNT));
}

void ConnectionPanel::OnRetryPressed() {
  Count(RETRIED);
  animator->SetBool("IsConnecting", true);
  connecting = true;
  // A count and not a flag: each waiter compares it with its own copy, so one press releases them
  // all.
  ++retryPresses;
}

Task<> ConnectionPanel::WaitForRetry(bool joining, Cause cause) {
  // Whoever joins while a retry runs leaves the look to the retry; only a failure again ends it.
  animator->SetBool("IsConnecting", joining && connecting);
  // Cleared only after the animator line has read the old value.
  connecting = false;
  Tell(cause);
  // The count is copied as the wait begins, so earlier presses do not end it: a wait that starts
  // at 2 ends at 3.
  co_await WaitUntil([this, presses = retryPresses] { return retryPresses != presses || !IsAlive(); });
}

void ConnectionPanel::Tell(Cause cause) {
  for (const Ref<Object>& words : lostWords) words->SetActive(cause == Cause::Lost);
  for (const Ref<Object>& words : refusedWords) words->SetActive(cause == Cause::Refused);
}

Task<bool> AskUntilAgreed(std::function<Task<bool>(ServerApi::ActionKey)> ask,
                          std::optional<std::string> notDone) {
  // Made once, outside the loop. Copies share their flags, so what a send sets on its copy can be
  // read here.
  const ServerApi::ActionKey key;
  for (int asked = 0; asked < ServerApi::MOST_ASKS; ++asked) {
    // The temporary hold ends with this statement, so the next ask runs without it.
    if (asked > 0) co_await ConnectionPanel::Hold().WaitForRetry(ConnectionPanel::Cause::Refused);
    // Set before the ask, because the answer takes its askedAgain from it. With a limit of 3, the
    // first two asks set true and the last false.
    key.SetAskedAgain(asked + 1 < ServerApi::MOST_ASKS);
    if (co_await ask(key)) co_return true;
  }
  ModalContent word = key.Unconfirmed() ? UNCONFIRMED_ACTION.Content() : ACTION_NOT_DONE.Content();
  // The caller's text describes a definite refusal, so it does not replace the words for an
  // unconfirmed action.
  if (notDone && !key.Unconfirmed()) word.bodyText = std::move(*notDone);
  co_await ModalWindow::Show(std::move(word));
  ActionNotDone.Raise();
  co_return false;
}

}  // namespace game
