/*
 * Turns lines of text into calls on a `Driver`. `RunScript` trims each line and passes it to
 * `RunLine`, which looks its first word up in `COMMANDS` and gives the remainder, as `Arguments`,
 * to that entry's function. Those functions take their numbers from the end of the line first and
 * use what is left as the target. Any standard exception on the way, from parsing or from the
 * game, ends the script with the line's number in the message.
 */
#include "driver/script.h"

#include <iostream>

#include "driver/driver.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "local_server/core/context.h"

namespace driver {
namespace {

using namespace engine;

/// What follows a command's name. Numbers stand last, so that a target may hold spaces.
class Arguments {
 public:
  // Keeps a view and no copy, so the line must outlive this object.
  explicit Arguments(std::string_view text) : text(Trim(text)) {}

  // Takes the last word off the text: "Play Now 1.5" gives 1.5 and leaves "Play Now" for `Rest`.
  // Throws if that word is not a finite number.
  float TakeNumber() {
    // Without a space the search gives `npos`, and adding 1 wraps it to 0, so the whole text is
    // the word.
    const size_t start = text.find_last_of(' ') + 1;
    const auto number = ParseNumber<float>(text.substr(start));
    if (!number || !std::isfinite(*number)) throw std::invalid_argument("expected a number");
    text = Trim(text.substr(0, start));
    return *number;
  }

  // The fallback is for a missing argument only; a word that is no number still throws.
  float TakeNumberOr(float fallback) { return text.empty() ? fallback : TakeNumber(); }

  // The last number is y, so it has to be taken first: "10 20" gives y = 20, then x = 10.
  Vec2 TakeVector() {
    const float y = TakeNumber();
    return {TakeNumber(), y};
  }

  /// All that is left, without any quotes around it.
  std::string Rest() const {
    if (text.empty()) throw std::invalid_argument("an argument is missing");
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one. Spaces inside the quotes survive, which is how text with outer spaces can be typed.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
  }

 private:
  std::string_view text;
};

// `arguments` and `purpose` are only for the help text. `run` is a plain function pointer, so a
// lambda in the table cannot capture anything.
struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view purpose;
  void (*run)(Driver& driver, Arguments arguments);
};

void Hold(Driver& driver, Arguments arguments) {
  // Has to come before `Rest`, which would otherwise return the number as part of the target.
  const float seconds = arguments.TakeNumber();
  driver.Hold(arguments.Rest(), seconds);
}

void Drag(Driver& driver, Arguments arguments) {
  const Vec2 travel = arguments.TakeVector();
  driver.Drag(arguments.Rest(), travel);
}

void Wheel(Driver& driver, Arguments arguments) {
  const float notches = arguments.TakeNumber();
  driver.Wheel(arguments.Rest(), notches);
}

void PressKey(Driver& driver, Arguments arguments) {
  // Counts through the enum's values, so it relies on them having no gaps and on `Escape` being
  // the last. A key added after it would not be found.
  for (int value = 0; value <= static_cast<int>(Key::Escape); ++value) {
    const auto key = static_cast<Key>(value);
    if (EqualsIgnoringCase(EnumName(key), arguments.Rest())) return driver.Press(key);
  }
  throw std::invalid_argument("there is no such key");
}

// Reads LEVEL COINS GEMS from right to left: "5 200 30" gives 30 gems, then 200 coins, then level
// 5. Changing the order of these calls would swap the values without any error.
local_server::PlayerSetup ReadSetup(Arguments arguments) {
  const int gems = RoundToInt(arguments.TakeNumber());
  const int coins = RoundToInt(arguments.TakeNumber());
  return {.level = RoundToInt(arguments.TakeNumber()), .coins = coins, .gems = gems};
}

void Start(Driver& driver, Arguments arguments) {
  driver.StartAsPlayer(ReadSetup(arguments));
}

/// Every resort that has tracks, so that none is left behind its lock.
void StartEverywhere(Driver& driver, Arguments arguments) {
  local_server::PlayerSetup setup = ReadSetup(arguments);
  // The resorts must be in `setup` before `StartAsPlayer`, which creates the player from it.
  driver.Server().Transact([&setup](local_server::Context& context) {
    for (const local_server::Resort& resort : context.world.resorts) {
      if (!resort.tracks.empty()) setup.resorts.insert(resort.id);
    }
  });
  driver.StartAsPlayer(setup);
}

// Steers at full skill until the time is up or the race is finished, whichever comes first. A
// crash still throws.
void Steer(Driver& driver, Arguments arguments) {
  const double end = Time::RealTime() + arguments.TakeNumber();
  driver.Autopilot(1, [end] { return Time::RealTime() >= end; });
}

// Serves both the lookup and the help, so a new entry here is all that a command needs. A name
// must hold no space, because `RunLine` cuts the line at the first one, and must be unique,
// because the first match wins.
constexpr Command COMMANDS[] = {
    {"start", "LEVEL COINS GEMS", "as the first line: starts in the menu, as a player past the tutorial",
     Start},
    {"start-everywhere", "LEVEL COINS GEMS", "the same, with every resort open", StartEverywhere},
    {"menu", "", "waits until start-up has ended in the menu", [](Driver& d, Arguments) { d.AwaitMenu(); }},
    {"tap", "TARGET", "waits until the target would take a press, and taps it",
     [](Driver& d, Arguments a) { d.Tap(a.Rest()); }},
    {"tap-at", "X Y", "taps a place; the canvas is 1080 wide, with 0 0 in the middle and y up",
     [](Driver& d, Arguments a) { d.TapAt(a.TakeVector()); }},
    {"hold", "TARGET SECONDS", "a long tap", Hold},
    {"drag", "TARGET DX DY", "drags from the middle of the target", Drag},
    {"wheel", "TARGET NOTCHES", "turns the wheel over the target; negative scrolls down", Wheel},
    {"type", "TEXT", "types into the field that has the keyboard",
     [](Driver& d, Arguments a) { d.Type(a.Rest()); }},
    {"key", "NAME", "enter, escape, backspace, delete, left, right, home or end", PressKey},
    {"race", "TRACK", "loads a race on the track with that id, past all menus",
     [](Driver& d, Arguments a) { d.StartRace(RoundToInt(a.TakeNumber())); }},
    {"autopilot", "[SKILL]", "races to the finish, from 0, a beginner, to 1",
     [](Driver& d, Arguments a) { d.Autopilot(a.TakeNumberOr(1)); }},
    {"steer", "SECONDS", "lets the autopilot race for that long", Steer},
    {"wait", "SECONDS", "plays on", [](Driver& d, Arguments a) { d.Wait(a.TakeNumber()); }},
    {"expect", "TARGET", "waits until the target is in sight",
     [](Driver& d, Arguments a) { d.Expect(a.Rest()); }},
    {"expect-not", "TARGET", "waits until it is not", [](Driver& d, Arguments a) { d.ExpectNot(a.Rest()); }},
    {"timeout", "SECONDS", "how long a wait may take; 30 at first",
     [](Driver& d, Arguments a) { d.timeout = a.TakeNumber(); }},
    {"minimise", "SECONDS", "leaves the game in the background for that long",
     [](Driver& d, Arguments a) { d.Minimise(std::max(0.f, a.TakeNumber())); }},
    {"resize", "WxH", "changes the window's size",
     [](Driver& d, Arguments a) { d.Resize(app::ParseSize(a.Rest())); }},
    {"show", "TEMPLATE", "puts a template in front of the screens, to look at it",
     [](Driver& d, Arguments a) { d.Show(a.Rest()); }},
    {"shot", "FILE.png", "saves a picture", [](Driver& d, Arguments a) { d.SaveShot(a.Rest()); }},
    {"tree", "", "prints the texts and controls in sight",
     [](Driver& d, Arguments) { std::cout << d.Tree() << std::flush; }},
};

void RunLine(Driver& driver, std::string_view line) {
  // With no space in the line the name is all of it, and the arguments are empty. Unlike keys and
  // targets, command names must match in case.
  const std::string_view name = line.substr(0, line.find(' '));
  const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
  if (command == std::end(COMMANDS)) throw std::invalid_argument("there is no such command (see --help)");
  command->run(driver, Arguments(line.substr(name.size())));
}

}  // namespace

void RunScript(Driver& driver, std::istream& lines) {
  int number = 0;
  for (std::string text; std::getline(lines, text);) {
    // Counts skipped lines too, so that the number in a message is the one an editor shows.
    ++number;
    const std::string_view line = Trim(text);
    if (line.empty() || line.starts_with('#')) continue;
    try {
      RunLine(driver, line);
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("line {}, {}: {}", number, line, failure.what()));
    }
  }
}

std::string DescribeCommands() {
  std::string lines;
  for (const Command& command : COMMANDS) {
    // Name and arguments are joined first, so that the width of 24 applies to both together: "wait
    // SECONDS" has 12 characters and gets 12 spaces.
    lines +=
        fmt::format("  {:<24}{}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
  }
  return lines;
}

}  // namespace driver
