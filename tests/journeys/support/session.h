#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/error_watch.h"

namespace journeys {

/// One launch of the game within a journey. It fails when a text is missing from the screen, or when an
/// error is logged that was not announced.
class Session : public driver::Driver {
 public:
  using Driver::Driver;

  /// An error that holds `part` must be logged during this launch, once or more.
  void ExpectError(std::string part) { expectedErrors.push_back(std::move(part)); }
  /// Such errors may be logged.
  void AllowError(std::string part) { allowedErrors.push_back(std::move(part)); }

  /// Plays until the server has answered `count` requests about `subject` in all, and the game has taken in
  /// every answer that it waits for behind its panels, so that what follows from them has happened. Waiting
  /// for the requests to arrive is not enough: the game may not have their answers yet.
  void AwaitAnswers(const std::string& subject, int count);

  /// Leaves the game in the background until it restarts, and plays until the next game is in the menu. The
  /// next game waits for its requests with the launch's `patience`: what a story stalled ended with the game.
  void RestartAfterAbsence();

  /// Lets animations finish, and saves `name`.png if QUORVANE_SHOTS names a folder.
  void Shot(const std::string& name);

  /// What the bubbles in sight lie over, one line for each: controls and texts other than those of the
  /// control that a bubble belongs to. Empty when they cover nothing.
  std::vector<std::string> UnderBubbles() const;

  /// The cards in sight whose count's badge lies over the icon of their speciality.
  std::vector<std::string> CountsOverSpecialities() const;

  /// For the fixture, at the end of the launch.
  void CheckErrors() const;

 private:
  void OnFrame() override;

  const std::chrono::milliseconds usualPatience = patience;
  driver::ErrorWatch watch;
  std::vector<std::string> expectedErrors;
  std::vector<std::string> allowedErrors;
};

}  // namespace journeys
