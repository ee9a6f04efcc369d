/*
 * Adds waits, screenshots and checks to the driver for the length of one launch. The waits hand a
 * condition to `WaitUntil`, while the two layout checks survey the screen once and return lines of
 * text for the caller to judge. As frames run, `OnFrame` looks for missing texts and throws at the
 * first. Logged errors stay in `watch` until `CheckErrors` sets them against what the story
 * expected or allowed.
 */
#include "journeys/support/session.h"

#include <gtest/gtest.h>

#include "driver/sight.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/measure.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/server/server_api.h"
#include "local_server/local_server.h"

namespace journeys {
namespace {

constexpr std::string_view MISSING_TEXT = "!--MISSING--!";
constexpr int FRAMES_BETWEEN_TEXT_CHECKS = 5;
constexpr float SECONDS_BEFORE_SHOT = 0.5f;

bool Holds(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

/// Tool tips, tags and signs are all drawn with the bubble's pictures.
bool IsBubble(const engine::Object& object) {
  const auto* image = engine::Measure::Enabled<engine::Image>(object);
  return image && image->sprite.Name().starts_with("ui/tooltip");
}

/// The control that a bubble explains, or the bubble itself when it stands alone.
const engine::Object& OwnerOf(const engine::Object& bubble) {
  // The walk starts at the parent, so a bubble never counts as its own owner here, and the nearest
  // enabled control wins.
  for (engine::Ref<engine::Object> above = bubble.Parent(); above; above = above->Parent()) {
    if (engine::Measure::Enabled<engine::Control>(*above)) return *above;
  }
  return bubble;
}

bool IsControlOrText(const driver::Sight& sight) {
  return sight.text || engine::Measure::Enabled<engine::Control>(*sight.object);
}

// The nearest enabled canvas decides, beginning with the object itself; without one the order is
// 0.
int CanvasOrderOf(const engine::Object& object) {
  for (const engine::Object* at = &object; at; at = at->Parent().Get()) {
    if (const auto* canvas = engine::Measure::Enabled<engine::Canvas>(*at)) return canvas->order;
  }
  return 0;
}

/// What lies under another control, or under a dialog's shade, is out of reach there, and so of no concern to
/// a bubble above it.
bool IsBehindAnother(const engine::Object& object, engine::Vec2 point) {
  const engine::Ref<engine::Object> front = engine::Pointer::HitAt(point);
  // A hit on a part of the object, or on something that contains it, does not put it behind
  // another.
  if (!front || front->IsInside(object) || object.IsInside(*front)) return false;
  // For a control, a foreign object in front is enough. A mere text needs one on a higher canvas:
  // with the text on order 0, a hit on order 0 leaves it in reach and a hit on order 1 does not.
  return engine::Measure::Enabled<engine::Control>(object) || CanvasOrderOf(*front) > CanvasOrderOf(object);
}

}  // namespace

void Session::AwaitAnswers(const std::string& subject, int count) {
  const local_server::Traffic& traffic = Server().traffic();
  WaitUntil([&] { return traffic.Answered(subject) >= count && game::ServerApi::RunningRequests() == 0; },
            fmt::format("{} answer(s) about {}", count, subject));
}

void Session::RestartAfterAbsence() {
  // Longer than the absence after which the game restarts.
  constexpr float ABSENCE_SECONDS = 400;
  // The reference empties when the old manager is destroyed. Waiting for an instance alone would
  // succeed at once with the old one.
  const engine::Ref<game::GameManager> before = game::GameManager::Instance();
  Minimise(ABSENCE_SECONDS);
  WaitUntil([&] { return !before && game::GameManager::Instance(); }, "the restart");
  // This has to come before `AwaitMenu`, so that the new game's wait does not run with a value
  // that the story had set for the old one.
  patience = usualPatience;
  AwaitMenu();
}

void Session::Shot(const std::string& name) {
  // With or without the picture, so that the journey is the same.
  Wait(SECONDS_BEFORE_SHOT);
  const char* folder = std::getenv("QUORVANE_SHOTS");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  SaveShot(std::filesystem::path(folder) / (name + ".png"));
}

std::vector<std::string> Session::UnderBubbles() const {
  const std::vector<driver::Sight> sights = driver::Survey();
  std::vector<std::string> covered;
  for (const driver::Sight& bubble : sights) {
    if (!IsBubble(*bubble.object) || bubble.shown.IsEmpty()) continue;
    const engine::Object& owner = OwnerOf(*bubble.object);
    for (const driver::Sight& other : sights) {
      if (!IsControlOrText(other) || other.object->IsInside(owner) || bubble.object->IsInside(*other.object))
        continue;
      const engine::Rect overlap = bubble.shown.Intersection(other.shown);
      // Only the centre of the overlap is probed. A bubble from x 0 to 100 over a button from 80
      // to 180 overlaps it from 80 to 100, so the hit is taken at 90.
      if (!overlap.IsEmpty() && !IsBehindAnother(*other.object, overlap.Center()))
        covered.push_back(bubble.object->Path() + " covers " + other.object->Path());
    }
  }
  return covered;
}

std::vector<std::string> Session::CountsOverSpecialities() const {
  std::vector<std::string> covered;
  for (const driver::Sight& count : driver::Survey()) {
    if (count.object->name != "AmountHolder" || count.shown.IsEmpty()) continue;
    // The icon is looked up from the badge's parent, which keeps the comparison within one card. A
    // missing or inactive icon cannot be covered.
    const engine::Ref<engine::Object> icon = count.object->Parent()->Find("SpecializationBackground");
    if (icon && icon->IsActiveInHierarchy() && !count.shown.Intersection(icon->WorldRect()).IsEmpty())
      covered.push_back(count.object->Path());
  }
  return covered;
}

void Session::CheckErrors() const {
  const auto errors = watch.Errors();
  for (const std::string& error : errors) {
    const auto announces = [&](const std::string& part) { return Holds(error, part); };
    if (std::ranges::any_of(expectedErrors, announces) || std::ranges::any_of(allowedErrors, announces))
      continue;
    ADD_FAILURE() << "The game logged: " << error;
  }
  // The reverse check: an expected error that never came is a failure too, whereas an allowed one
  // may stay away. One logged error can meet several expectations.
  for (const std::string& part : expectedErrors) {
    if (std::ranges::any_of(errors, [&](const std::string& error) { return Holds(error, part); })) continue;
    ADD_FAILURE() << "The game never logged: " << part;
  }
}

void Session::OnFrame() {
  // Surveying is limited to frames 0, 5, 10 and so on, so a text that is missing only from frame 6
  // to 9 goes unnoticed.
  if (engine::Time::FrameCount() % FRAMES_BETWEEN_TEXT_CHECKS != 0) return;
  for (const driver::Sight& sight : driver::Survey()) {
    if (sight.text && Holds(sight.text->text, MISSING_TEXT)) {
      throw driver::Failure("The text of " + sight.object->Path() + " is missing");
    }
  }
}

}  // namespace journeys
