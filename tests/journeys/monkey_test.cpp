// Random play. QUORVANE_MONKEY_SECONDS sets its length in the game's time, QUORVANE_MONKEY_SEED its seed, and
// QUORVANE_MONKEY_TRACE prints each move.

#include <random>

#include "autopilot/autopilot.h"
#include "driver/sight.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/screen.h"
#include "engine/ui/text_field.h"
#include "game/race/skier/skier.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace engine;

constexpr int DEFAULT_SECONDS = 240;
constexpr int DEFAULT_SEED = 1;
constexpr int LONGEST_RUN_FRAMES = 90 * 60;
/// In the game's seconds. A screen that offers nothing to press for longer has no way out. Start-up after a
/// long absence, the slowest wait that a player meets, takes a few seconds.
constexpr float LONGEST_WITHOUT_A_WAY_OUT = 60;

constexpr std::array TYPED_TEXTS{
    "Rookie", " ",        "<b><color=#f00>x", "\"} { \\",
    "{0} %s", "Żółć ⛷雪", "-99999999999",     "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr std::array KEYS{Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::Enter, Key::Escape};
/// In seconds. The longer ones restart the game, and the last lets a day go by.
constexpr std::array ABSENCES{1.f, 5.f, 20.f, 60.f, 200.f, 400.f, 90'000.f};
/// In seconds. Most moves come before the screen has settled.
constexpr std::array PAUSES{0.f, 0.f, 0.05f, 0.2f, 0.4f, 0.8f};

int NumberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text) return fallback;
  if (const auto number = ParseNumber<int>(text)) return *number;
  throw std::invalid_argument(fmt::format("{} must be a whole number", name));
}

/// The middle of each control that would take a press now.
std::vector<Vec2> PressablePoints() {
  std::vector<Vec2> points;
  for (const driver::Sight& sight : driver::Survey()) {
    const auto* control = sight.object->TryGet<Control>();
    if (!control || !control->IsInteractable() || sight.shown.IsEmpty()) continue;
    const Ref<Object> target = Pointer::PressTargetAt(sight.shown.Center());
    if (target && &*target == sight.object) points.push_back(sight.shown.Center());
  }
  return points;
}

/// Plays without sense. What it breaks shows as a crash, a logged error or a missing text.
class Monkey {
 public:
  explicit Monkey(Session& game) : game(game) {}

  void Run() {
    const int seconds = NumberFromEnvironment("QUORVANE_MONKEY_SECONDS", DEFAULT_SECONDS);
    const auto lastFrame = Time::FrameCount() + RoundToInt(seconds / Session::FRAME);
    while (Time::FrameCount() < lastFrame) {
      Move();
      game.Wait(OneOf(PAUSES));
      if (!HasAWayOut()) return;
    }
  }

 private:
  void Move() {
    const int percent = Below(100);
    if (TextField::Focused() && percent < 50) return Type();
    if (const auto skier = autopilot::Autopilot::FindSkier(); skier && Below(3) == 0) return Ski(skier);
    if (percent < 72) return TapAControl();
    if (percent < 82) return Tap(Anywhere());
    if (percent < 96) return Drag();
    if (percent < 99) return Press();
    Minimise();
  }

  /// Fails when nothing could be pressed or steered for too long.
  bool HasAWayOut() {
    if (!PressablePoints().empty() || autopilot::Autopilot::FindSkier()) lastWayOut = Time::FrameCount();
    if ((Time::FrameCount() - lastWayOut) * Session::FRAME <= LONGEST_WITHOUT_A_WAY_OUT) return true;
    const Ref<Object> cover = Pointer::PressTargetAt({0, 0});
    ADD_FAILURE() << "Nothing could be pressed for " << LONGEST_WITHOUT_A_WAY_OUT << " s, at frame "
                  << Time::FrameCount() << "; the middle of the screen takes presses for "
                  << (cover ? cover->Path() : "nothing") << ":\n"
                  << game.Tree();
    return false;
  }

  void TapAControl() {
    const std::vector<Vec2> points = PressablePoints();
    const Vec2 point = points.empty() ? Anywhere() : OneOf(points);
    Tap(point);
    if (Below(8) == 0) Tap(point);
  }

  void Tap(Vec2 point) {
    const Ref<Object> target = Pointer::PressTargetAt(point);
    Trace("tap " + (target ? target->Path() : "nothing"));
    game.TapAt(point);
  }

  void Drag() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    Trace("drag");
    game.DragFrom(from, to - from, OneOf(PAUSES));
  }

  /// Chance alone never reaches a finish line, nor any of the screens behind it.
  void Ski(Ref<game::Skier> skier) {
    Trace("ski");
    {
      autopilot::Autopilot pilot(*skier, static_cast<float>(Below(2)));
      for (int frames = Below(LONGEST_RUN_FRAMES); frames > 0 && skier; --frames) {
        if (pilot.HasFinished() || pilot.HasCrashed() || Time::TimeScale() == 0) break;
        pilot.Steer();
        game.Step();
      }
    }
    game.Step();
  }

  void Type() {
    const std::string text = OneOf(TYPED_TEXTS);
    Trace("type " + text);
    game.Type(text);
  }

  void Press() {
    const Key key = OneOf(KEYS);
    Trace(fmt::format("press key {}", static_cast<int>(key)));
    game.Press(key);
  }

  void Minimise() {
    const float seconds = OneOf(ABSENCES);
    Trace(fmt::format("minimise for {} s", seconds));
    game.Minimise(seconds);
  }

  Vec2 Anywhere() {
    constexpr int STEPS = 1000;
    const Vec2 step{Below(STEPS), Below(STEPS)};
    return (step / static_cast<float>(STEPS) - 0.5f) * Screen::CanvasSize();
  }

  /// Not a standard distribution, whose results differ between libraries.
  int Below(size_t limit) { return static_cast<int>(random() % limit); }

  template <class Choices>
  typename Choices::value_type OneOf(const Choices& choices) {
    return choices[Below(choices.size())];
  }

  void Trace(const std::string& move) const {
    if (traces) fmt::print(stderr, "frame {}: {}\n", Time::FrameCount(), move);
  }

  Session& game;
  int64_t lastWayOut = Time::FrameCount();
  std::mt19937 random{static_cast<uint32_t>(NumberFromEnvironment("QUORVANE_MONKEY_SEED", DEFAULT_SEED))};
  const bool traces = std::getenv("QUORVANE_MONKEY_TRACE") != nullptr;
};

using RandomPlay = Journey;

TEST_F(RandomPlay, BreaksNothingForANewPlayer) {
  Play([](Session& game) { Monkey(game).Run(); });
}

TEST_F(RandomPlay, BreaksNothingForAnAdvancedPlayer) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 8,
                        .coins = 20'000,
                        .gems = 2000,
                        .cards = {{52, 60}, {102, 20}, {302, 5}},
                        .skills = {{1011, 60}, {1051, 5}},
                        .chests = {{.tier = 1}, {.tier = 2}, {.tier = 3}},
                        .beatenTasks = {{101, 3}, {102, 3}, {103, 3}, {104, 3}},
                        .bestTimes = {{101, "00:00:40.00"}}});
    Monkey(game).Run();
  });
}

}  // namespace
}  // namespace journeys
