#include "autopilot/autopilot.h"

#include <numbers>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"
#include "game/race/game_events.h"
#include "game/race/skier/skier.h"
#include "game/race/track/course.h"

namespace autopilot {
namespace {

using namespace engine;
using enum game::Skier::SkierStates;

/// Seconds ahead at which the line's direction is read, to make up for the skier's lag.
constexpr float ANTICIPATION = 0.06f;
/// Seconds in which a drift from the line is steered out.
constexpr float CORRECTION_TIME = 0.3f;
constexpr float MIN_CORRECTION_DISTANCE = 3;
constexpr float MAX_TRAVERSE = 85;

/// A beginner's weaving: degrees to either side, and swings a second.
constexpr float WEAVE_DEGREES = 14;
constexpr float WEAVE_RATE = 1.4f;
/// A beginner also brakes, by flicking the skis faster than they can follow.
constexpr float SKID_DEGREES = 62;
constexpr float SKID_RATE = 10;
/// Skidding dulls the steering, which overshooting the wanted heading makes up for.
constexpr float OVERSTEER_PER_SKID_DEGREE = 0.12f;

float Swing(float rate, float seconds) {
  return std::sin(rate * seconds * 2 * std::numbers::pi_v<float>);
}

}  // namespace

Autopilot::Autopilot(game::Skier& skier, float skill)
    : skier(skier), skill(Clamp01(skill)), line(skier.track->Get<game::Course>()->Layout(), this->skill) {
  game::GameEvents::OnFinish.Add(this, [this] { finished = true; });
  game::GameEvents::OnCrashed.Add(this, [this] { crashed = true; });
}

Autopilot::~Autopilot() {
  game::GameEvents::UnsubscribeAll(this);
  if (finger) Input::Send(FingerUp{*finger});
}

Ref<game::Skier> Autopilot::FindSkier() {
  for (const Ref<game::Skier>& skier : Scenes::FindAll<game::Skier>()) {
    if (skier->State() == STARTING || skier->State() == PLAYING) return skier;
  }
  return nullptr;
}

void Autopilot::Steer() {
  if (skier->State() != PLAYING) return;
  if (!finger) {
    finger = Screen::Viewport().Center();
    return Input::Send(FingerDown{*finger});
  }
  const float degrees = WantedAngle() - skier->Motion().targetAngle;
  finger->x += degrees / skier->parameters.sensitivity * Input::Dpi();
  Input::Send(FingerMoved{*finger});
}

float Autopilot::WantedAngle() const {
  const bool hasGrip = !skier->IsJumping() && skier->parameters.currentTerrain != game::TerrainType::ICE;
  const float clumsiness = hasGrip ? 1 - skill : 0;
  const float time = skier->timer.mainGameTimer;
  const float heading = AngleAlongLine() + clumsiness * WEAVE_DEGREES * Swing(WEAVE_RATE, time);
  const float skid = clumsiness * SKID_DEGREES;
  const float oversteer = (heading - skier->Motion().angle) * skid * OVERSTEER_PER_SKID_DEGREE;
  const float wanted = heading + oversteer + skid * Swing(SKID_RATE, time);
  return std::clamp(wanted, game::STRAIGHT_DOWN - MAX_TRAVERSE, game::STRAIGHT_DOWN + MAX_TRAVERSE);
}

float Autopilot::AngleAlongLine() const {
  const Vec2 position = skier->Owner().position - skier->track->position;
  const float speed = skier->Speed();
  const float drift = line.XAt(position.y) - position.x;
  const float slope = line.SlopeAt(position.y - speed * ANTICIPATION) +
                      drift / std::max(speed * CORRECTION_TIME, MIN_CORRECTION_DISTANCE);
  return game::STRAIGHT_DOWN + glm::degrees(std::atan(slope));
}

}  // namespace autopilot
