/*
 * Plays the application as a user would, frame by frame on a virtual clock. Gestures first wait
 * until their target is in sight and at rest, then queue input events and step until the queue is
 * drained. All waiting goes through PlayUntil, which counts game frames rather than real time, and
 * a wait that runs out throws a Failure describing the screen.
 */
#include "driver/driver.h"

#include "app/application.h"
#include "driver/aim.h"
#include "driver/sight.h"
#include "engine/async/background.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/text_field.h"

namespace driver {
namespace {

using namespace engine;

/// Above the screens, and below the dialogs that a shown template may open.
constexpr int STAGE_ORDER = 90;

/// Tells when a place has stopped moving. What never stops, such as a bobbing button, is taken as it is.
class RestWatch {
 public:
  // Expects one call per frame. Four still frames need five sightings, as the first has nothing to
  // compare with. Losing sight of the place resets both counts, so a true result implies that
  // `now` holds a value.
  bool IsAtRest(std::optional<Vec2> now) {
    framesSeen = now ? framesSeen + 1 : 0;
    framesStill = now && last && glm::distance(*now, *last) < STILL_DISTANCE ? framesStill + 1 : 0;
    last = now;
    return framesStill >= STILL_FRAMES || framesSeen >= RESTLESS_FRAMES;
  }

  std::optional<Vec2> last;

 private:
  static constexpr float STILL_DISTANCE = 0.25f;
  static constexpr int STILL_FRAMES = 4;
  static constexpr int RESTLESS_FRAMES = 120;

  int framesSeen = 0;
  int framesStill = 0;
};

int FramesIn(float seconds) {
  return RoundToInt(seconds / Driver::FRAME);
}

}  // namespace

// The tree is described as the failure is built, so the message shows the screen at that moment
// and not where it is caught.
Failure::Failure(const std::string& problem)
    : runtime_error(fmt::format("{}. In sight:\n{}", problem, DescribeTree())) {}

Driver::Driver(const app::Settings& settings, WallClock::TimePoint start, bool inWindow) {
  // Has to come before the application is built, so that whatever reads the clock during its start
  // already gets the virtual time.
  WallClock::UseVirtual(start);
  using Mode = app::Application::Mode;
  application = std::make_unique<app::Application>(settings, inWindow ? Mode::DrivenInWindow : Mode::Driven);
}

Driver::~Driver() = default;

void Driver::Advance(float seconds) {
  Background::WaitForYoungJobs(patience);
  application->Step(seconds);
  OnFrame();
}

void Driver::Step() {
  Advance(FRAME);
}

void Driver::Wait(float seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) Step();
}

bool Driver::PlayUntil(const std::function<bool()>& condition) {
  // The condition is tested before the first step and again after the last, so one that already
  // holds costs no frame.
  for (int framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
  if (!PlayUntil(condition)) throw Failure("Gave up waiting for " + what);
}

void Driver::Minimise(float seconds) {
  Deliver(BackgroundChanged{true});
  // Only queued, unlike the event before it, so the return is still waiting when one single step
  // covers the whole absence.
  Input::Send(BackgroundChanged{false});
  Advance(seconds);
}

void Driver::Deliver(InputEvent event) {
  Input::Send(std::move(event));
  while (!Input::IsDrained()) Step();
}

Vec2 Driver::AwaitAim(const std::string& target) {
  Aim aim;
  RestWatch watch;
  // The aim is taken anew each frame, which also gives AimAt's scrolling a chance to take effect.
  // The last one outlives the loop, and tells a target that keeps moving from one that could not
  // be pressed.
  if (PlayUntil([&] { return watch.IsAtRest((aim = AimAt(target)).point); })) return *aim.point;
  throw Failure(fmt::format("Cannot tap \"{}\": {}", target, aim.point ? "it keeps moving" : aim.obstacle));
}

// Asks only that some part of the target shows, not that it would take a press, so a drag can
// start on things that ignore taps.
Vec2 Driver::AwaitMiddle(const std::string& target) {
  const auto middle = [&]() -> std::optional<Vec2> {
    for (const Sight& sight : FindInSight(target)) {
      if (!sight.shown.IsEmpty()) return sight.shown.Center();
    }
    return std::nullopt;
  };
  RestWatch watch;
  WaitUntil([&] { return watch.IsAtRest(middle()); }, fmt::format("\"{}\"", target));
  return *watch.last;
}

void Driver::Hold(const std::string& target, float seconds) {
  const Vec2 pixel = Screen::CanvasToPixel(AwaitAim(target));
  Deliver(FingerDown{pixel});
  Wait(seconds);
  Deliver(FingerUp{pixel});
}

void Driver::TapAt(Vec2 point) {
  // Zero seconds make zero frames, so no move is sent between finger down and finger up.
  DragFrom(point, {0, 0}, 0);
}

void Driver::Drag(const std::string& target, Vec2 travel, float seconds) {
  DragFrom(AwaitMiddle(target), travel, seconds);
}

void Driver::DragFrom(Vec2 from, Vec2 travel, float seconds) {
  Deliver(FingerDown{Screen::CanvasToPixel(from)});
  const int frames = FramesIn(seconds);
  // The release carries the last part of the way. Over 5 frames, a travel of 100 sends moves at
  // 20, 40, 60 and 80, and lifts the finger at 100.
  for (int frame = 1; frame < frames; ++frame) {
    Deliver(FingerMoved{Screen::CanvasToPixel(from + travel * (static_cast<float>(frame) / frames))});
  }
  Deliver(FingerUp{Screen::CanvasToPixel(from + travel)});
}

void Driver::Wheel(const std::string& target, float notches) {
  // Queued ahead of the wheel event, so that the pointer is over the target when the wheel turns.
  Input::Send(FingerMoved{Screen::CanvasToPixel(AwaitMiddle(target))});
  Deliver(WheelTurned{{0, notches}});
}

void Driver::Type(const std::string& text) {
  WaitUntil([] { return static_cast<bool>(TextField::Focused()); }, "a text field to take the keyboard");
  Deliver(TextTyped{text});
}

void Driver::Press(Key key) {
  Deliver(KeyPressed{key});
}

bool Driver::Sees(const std::string& target) const {
  return !FindInSight(target).empty();
}

Ref<Object> Driver::Expect(const std::string& target) {
  WaitUntil([&] { return Sees(target); }, fmt::format("\"{}\"", target));
  // No frame runs between the wait and this second search, so it finds the match that ended the
  // wait.
  return FindInSight(target).front().object;
}

void Driver::ExpectNot(const std::string& target) {
  WaitUntil([&] { return !Sees(target); }, fmt::format("\"{}\" to go", target));
}

std::string Driver::TextOf(const std::string& target) {
  const Ref<Object> object = Expect(target);
  // Takes the first text in the order of the survey that lies inside the target; a target without
  // any gives an empty string.
  for (const Sight& sight : Survey()) {
    if (sight.text && sight.object->IsInside(*object)) return LabelOf(*sight.text);
  }
  return "";
}

std::string Driver::Tree() const {
  return DescribeTree();
}

Ref<Object> Driver::Show(const std::string& templateName) {
  Step();
  const Ref<Object> stage = Object::Create("Stage");
  stage->Add<Canvas>()->order = STAGE_ORDER;
  const Ref<Object> shown = Instantiate(templateName, stage);
  shown->SetActive(true);
  Step();
  return shown;
}

void Driver::Draw() {
  application->Draw();
}

void Driver::Present() {
  application->Present();
}

void Driver::SaveShot(const std::filesystem::path& file) {
  application->Capture().SavePng(file);
}

void Driver::Resize(PixelSize size) {
  application->OpenWindow(size);
  Step();
}

local_server::LocalServer& Driver::Server() const {
  return application->Server();
}

}  // namespace driver
