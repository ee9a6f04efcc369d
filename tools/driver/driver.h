#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/settings.h"
#include "engine/async/task.h"
#include "engine/core/time.h"
#include "engine/input/input_event.h"
#include "engine/scene/object.h"
#include "local_server/arrangements.h"

namespace app {
class Application;
}

namespace driver {

/// The game did not do what was asked or expected of it. The message ends with what is in sight.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& problem);
};

/// Plays the real game with no window, on virtual time, through the same input as a player's. Time passes
/// only inside its calls. Targets are as `FindInSight` takes them, and places are in canvas space.
class Driver {
 public:
  static constexpr float FRAME = 1.f / 60;

  /// `inWindow` shows the game in a window of its own, for timing what a player would see.
  Driver(const app::Settings& settings, engine::WallClock::TimePoint start, bool inWindow = false);
  virtual ~Driver();

  // Start-up.

  /// Before the first frame: gives the device an account that has finished the tutorial, unless `setup` says
  /// otherwise, and plays until the menu is up. Returns the player's id.
  int StartAsPlayer(const local_server::PlayerSetup& setup = {});
  /// Plays until start-up has ended in the menu, as it does by itself in a later launch or after a restart.
  void AwaitMenu();

  // Time.

  /// Plays one frame.
  void Step();
  void Wait(float seconds);
  /// Plays until `condition` holds. `what` completes "Gave up waiting for ...".
  void WaitUntil(const std::function<bool()>& condition, const std::string& what = "a condition");
  /// Leaves the game in the background for that long, which takes no real time.
  void Minimise(float seconds);

  /// Plays until the task is done, and gives its result or throws its failure.
  template <class T>
  T Await(engine::Task<T> task) {
    WaitUntil([&] { return task.IsDone(); }, "a task");
    return task.Result();
  }

  // The finger and the keyboard.

  /// Waits until the target is at rest and would take the press, scrolling to it if need be, and taps it.
  void Tap(const std::string& target) { Hold(target, 0); }
  void Hold(const std::string& target, float seconds);
  void TapAt(engine::Vec2 point);
  /// Drags from the middle of the target, and lets go while still moving.
  void Drag(const std::string& target, engine::Vec2 travel, float seconds = 0.3f);
  void DragFrom(engine::Vec2 from, engine::Vec2 travel, float seconds = 0.3f);
  /// Positive notches are away from the player.
  void Wheel(const std::string& target, float notches);
  /// Types into the text field that has the keyboard.
  void Type(const std::string& text);
  void Press(engine::Key key);

  // Racing.

  /// Loads a race from wherever the game is, past all menus; see `autopilot::StartRace`.
  void StartRace(int trackId, std::optional<int> cardId = std::nullopt, std::vector<int> skillIds = {});
  /// Waits for a race and steers it over the finish line, or until `until` holds. `skill` runs from 0, a
  /// beginner, to 1, which beats every opponent of the first resort.
  void Autopilot(float skill = 1, const std::function<bool()>& until = nullptr);

  // Looking.

  /// Whether the target is in sight now.
  bool Sees(const std::string& target) const;
  /// Waits until the target is in sight, and gives its object.
  engine::Ref<engine::Object> Expect(const std::string& target);
  /// Waits until the target is out of sight.
  void ExpectNot(const std::string& target);
  /// Waits for the target, and gives the first text in sight at or below it.
  std::string TextOf(const std::string& target);
  std::string Tree() const;
  /// Instantiates a template in front of the screens, to look at it without playing the way there.
  engine::Ref<engine::Object> Show(const std::string& templateName);
  void SaveShot(const std::filesystem::path& file);
  void Resize(engine::PixelSize size);

  local_server::LocalServer& Server() const;

  /// How many seconds of the game's time a wait may take.
  float timeout = 30;
  /// For how much real time the clock stands still for a background job, such as a request.
  /// Shorten it before stalling the server.
  std::chrono::milliseconds patience = std::chrono::seconds(10);

 protected:
  virtual void OnFrame() {}
  /// Draws the game as it stands, which `Step` does not.
  void Draw();
  /// Shows what was drawn last in the window when it is due, as the game does; see
  /// `app::Application::Present`.
  void Present();

 private:
  void Advance(float seconds);
  /// Plays until `condition` holds. False when the time runs out.
  bool PlayUntil(const std::function<bool()>& condition);
  void Deliver(engine::InputEvent event);
  engine::Vec2 AwaitAim(const std::string& target);
  engine::Vec2 AwaitMiddle(const std::string& target);

  std::unique_ptr<app::Application> application;
};

}  // namespace driver
