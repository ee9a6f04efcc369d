/*
 * Replays an opponent's recorded run against the skier's race clock. Awake loads the run or
 * switches the ghost off, and the start of the race resets playback. Each fixed step then passes
 * the points whose time has come and shows a place between the last one reached and the next.
 * Playback needs at least two points, which LoadPath ensures; fading by distance runs separately
 * in Update.
 */
#include "game/race/ghost/ghost_player.h"

#include "engine/scene/describe.h"
#include "game/core/data_holder.h"
#include "game/race/look/animators.h"
#include "game/race/look/ghost_look.h"
#include "game/race/look/skier_animator_delegate.h"
#include "game/race/skier/skier.h"
#include "game/tutorial/tutorial_state_handler.h"

namespace game {
namespace {

/// A point that is passed later than this, in seconds, is caught up with and plays no event.
constexpr float EVENT_WINDOW = 0.6f;

}  // namespace

DESCRIBE(GhostPlayer) {
  FIELDS(player, animators, look, distanceAlpha);
}

bool GhostPlayer::IsVisible() const {
  return !path.empty() && Owner().IsActive();
}

void GhostPlayer::SetVisible(bool visible) {
  if (!path.empty()) SetActive(visible);
}

void GhostPlayer::Awake() {
  if (!LoadPath()) return SetActive(false);
  animators->StartSkiing();
  player->GetInChildren<SkierAnimatorDelegate>()->OnStartRacingCallback.Add(
      this, &GhostPlayer::InitializeGhostPlayer);
}

bool GhostPlayer::LoadPath() {
  if (!Tutorial()) {
    Log::Warning("Disabling ghost: missing tutorial object");
    return false;
  }
  if (!TutorialReached(TutorialState::CLICKTOSTARTOPENCHEST)) {
    Log::Info("Disabling ghost: on tutorial tracks");
    return false;
  }
  const auto& opponent = DataHolder::currentOpponentPlayer;
  if (!opponent || opponent->ghost.value_or("").empty()) {
    Log::Info("Disabling ghost: no data available");
    return false;
  }
  path = GhostPath::FromBase64(*opponent->ghost).points;
  if (path.size() >= 2) return true;
  Log::Error("Disabling ghost: invalid ghost data");
  // IsVisible and SetVisible take a non-empty path for a usable run, so a single point must not
  // stay behind.
  path.clear();
  return false;
}

void GhostPlayer::InitializeGhostPlayer() {
  currentPlayTime = 0;
  lastReachedPoint = 0;
  isPlaying = true;
  Show(path.front());
  // PassReachedPoints begins with the second point, so the first one's event has to be played
  // here.
  GhostSkierEvents(path.front());
  animators->Go();
  look->ClearTrail();
}

void GhostPlayer::FixedUpdate() {
  if (!isPlaying || player->IsPaused()) return;
  // The ghost carries on when the skier has crashed or finished, but waits for a respawn.
  const bool followsClock = player->State() == Skier::SkierStates::PLAYING || player->IsFreeride();
  // Recorded points are stamped with this same race clock. If it comes back behind the ghost's own
  // count, lastReachedPoint does not go back, and Interpolate holds the ghost there until the
  // clock catches up.
  currentPlayTime = followsClock ? player->timer.mainGameTimer : currentPlayTime + Time::DeltaTime();

  PassReachedPoints();
  isPlaying = lastReachedPoint + 1 < path.size();
  if (!isPlaying) return;

  const GhostPoint now = Interpolate(path[lastReachedPoint], path[lastReachedPoint + 1], currentPlayTime);
  // Must be worked out before Show, while Owner().position is still the place of the previous
  // step.
  const float speed = glm::distance(now.point, Owner().position) / Time::DeltaTime();
  animators->SetSkiingSpeed(speed / player->parameters.topSpeed);
  Show(now);
}

void GhostPlayer::PassReachedPoints() {
  while (lastReachedPoint + 1 < path.size() && currentPlayTime > path[lastReachedPoint + 1].time) {
    const GhostPoint& point = path[++lastReachedPoint];
    // With the clock at 10, a point from 9.5 still plays its event, while one from 9.0 only
    // extends the trail. A leap of the clock therefore sets off no burst of old jumps and saltos.
    if (currentPlayTime - point.time < EVENT_WINDOW) {
      GhostSkierEvents(point);
    } else {
      look->AddTrailPoint(point.point);
    }
  }
}

void GhostPlayer::Show(const GhostPoint& point) {
  Owner().position = point.point;
  animators->SetHeading(ToEuler(point.angle).z);
  animators->SetSkiingPosition(point.skierPhose);
  animators->SetTurnSpeed(point.skierTurnPhose);
}

void GhostPlayer::GhostSkierEvents(const GhostPoint& point) {
  if (point.skiEvent == SkierEvent::HitFinishLine) look->Vanish();
  if (point.skiEvent == SkierEvent::JumpSalto) StartRoutine(animators->SaltoAnimation());
  // JumpScaler takes the length first, whereas RecordPoint takes the height first.
  if (point.skiEvent == SkierEvent::JumpStart)
    StartRoutine(animators->JumpScaler(point.jumpLength, point.jumpHeight));
}

void GhostPlayer::Update() {
  look->SetOpacity(distanceAlpha(glm::distance(player->Owner().position, Owner().position)));
}

}  // namespace game
