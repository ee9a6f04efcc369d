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
constexpr float MAX_TRAVERSE = 60;

/// A beginner's weaving: degrees to either side, and swings a second.
constexpr float WEAVE_DEGREES = 30;
constexpr float WEAVE_RATE = 2.2f;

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
  const Vec2 position = skier->Owner().position - skier->track->position;
  const float speed = skier->Speed();
  const float drift = line.XAt(position.y) - position.x;
  const float slope = line.SlopeAt(position.y - speed * ANTICIPATION) +
                      drift / std::max(speed * CORRECTION_TIME, MIN_CORRECTION_DISTANCE);
  return game::STRAIGHT_DOWN +
         std::clamp(glm::degrees(std::atan(slope)) + Weave(), -MAX_TRAVERSE, MAX_TRAVERSE);
}

float Autopilot::Weave() const {
  if (skier->IsJumping() || skier->parameters.currentTerrain == game::TerrainType::ICE) return 0;
  const float phase = skier->timer.mainGameTimer * WEAVE_RATE * 2 * std::numbers::pi_v<float>;
  return (1 - skill) * WEAVE_DEGREES * std::sin(phase);
}

}  // namespace autopilot
