/*
 * Turns the placeholders on a track into gates and judges the skier against them frame by frame.
 * ReplaceSlalomGatePlaceholders has to come first: it builds the gates, and each gate builds its
 * two poles, whose judges start from the skier's current points. MyUpdate then hands the new
 * points to both poles and reads their judges to settle the gate. A pole handles the effects of
 * being touched, while the gate announces knocks, passes and misses.
 */
#include "game/race/gates/slalom_gate.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "game/core/vibration.h"
#include "game/race/game_events.h"
#include "game/race/gates/gate_tracker.h"
#include "game/race/skier/skier.h"
#include "game/ui/audio/audio_manager.h"

namespace game {
namespace {

/// The vibration of a knock from one unit away; a nearer one lasts longer, up to the limit.
constexpr float KNOCK_MILLISECONDS = 200;
constexpr float MAX_KNOCK_MILLISECONDS = 2000;

template <class T>
Ref<T> InstantiateAt(const Template& source, const Object& place, Object& parent) {
  const Ref<T> component = Instantiate<T>(source, parent);
  component->Owner().SetWorldPosition(place.WorldPosition());
  component->Owner().SetWorldRotation(place.WorldRotation());
  return component;
}

}  // namespace

DESCRIBE(SlalomGatePlaceholder) {
  FIELDS(gatePrefab, trackerPoint);
  OPTIONAL_FIELDS(leftPolePlaceholder, rightPolePlaceholder);
}

DESCRIBE(SlalomPole) {
  FIELDS(poleAnim);
}

DESCRIBE(SlalomGate) {
  FIELDS(polePrefab);
}

void SlalomPole::Initialize(PoleJudge::Direction side, const SkierPoints& skier) {
  judge = PoleJudge(Owner().WorldPosition(), side, skier);
  // A pole that is unfinished at a crash never finishes, so its gate can no longer be passed, and
  // MyUpdate does not disable it.
  GameEvents::OnCrashed.Add(this, [this] { judge.DisableIsOver(); });
}

void SlalomPole::MyUpdate(const SkierPoints& skier) {
  switch (judge.Update(skier)) {
    case PoleJudge::Brush::KnockFromLeft:
      return Knock("largeLeftImpulse", skier.body);
    case PoleJudge::Brush::KnockFromRight:
      return Knock("largeRightImpulse", skier.body);
    case PoleJudge::Brush::StirFromLeft:
      return poleAnim->SetTrigger("smallLeftImpulse");
    case PoleJudge::Brush::StirFromRight:
      return poleAnim->SetTrigger("smallRightImpulse");
    case PoleJudge::Brush::None:
      return;
  }
}

void SlalomPole::Knock(const char* trigger, Vec2 skier) {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().game_DoublePolehit);
  poleAnim->SetTrigger(trigger);
  const float distance = glm::distance(skier, Vec2(Owner().WorldPosition()));
  // Half the distance gives twice the time: 0.5 units makes 400 ms, and from 0.1 inwards the limit
  // of 2000 holds. The limit also bounds the infinite quotient at distance 0 before the cast to
  // int.
  Vibration::Vibrate(static_cast<int>(std::min(KNOCK_MILLISECONDS / distance, MAX_KNOCK_MILLISECONDS)));
}

void SlalomPole::SetPaused(bool paused) {
  poleAnim->speed = paused ? 0 : 1;
}

std::vector<Ref<SlalomGate>> SlalomGate::ReplaceSlalomGatePlaceholders(Object& track, const Skier& skier) {
  const Ref<Object> group = track.Find("Slalom Gates");
  Object& parent = group ? *group : track;
  std::vector<Ref<SlalomGate>> gates;
  for (const auto& placeholder : parent.GetAllInChildren<SlalomGatePlaceholder>()) {
    if (!placeholder->Owner().IsActiveInHierarchy()) continue;
    const auto gate = InstantiateAt<SlalomGate>(placeholder->gatePrefab, placeholder->Owner(), parent);
    if (const auto target = gate->Get<TrackableObject>()) target->insidePosition = placeholder->trackerPoint;
    gate->InitializeGate(*placeholder, skier.Points());
    // A gate that lacks a pole is returned too, but InitializeGate has disabled it, so MyUpdate
    // skips it and it is never decided.
    gates.push_back(gate);
    placeholder->SetActive(false);
  }
  return gates;
}

void SlalomGate::InitializeGate(const SlalomGatePlaceholder& placeholder, const SkierPoints& skier) {
  if (!placeholder.leftPolePlaceholder || !placeholder.rightPolePlaceholder) {
    Log::Error("Expected to find right and left pole, but didn't find at least one of them.");
    SetEnabled(false);
    return;
  }
  // Both handlers dereference the poles, so they are added only after the check that both can be
  // built.
  GameEvents::OnSkierPause.Add(this, [this] { SetPaused(true); });
  GameEvents::OnSkierContinue.Add(this, [this] { SetPaused(false); });
  // The direction is the side on which the skis belong: right of the left pole and left of the
  // right one, which is the space between them.
  leftSlalomPole = InstantiatePole(*placeholder.leftPolePlaceholder, PoleJudge::Direction::Right, skier);
  rightSlalomPole = InstantiatePole(*placeholder.rightPolePlaceholder, PoleJudge::Direction::Left, skier);
}

Ref<SlalomPole> SlalomGate::InstantiatePole(Object& placeholder, PoleJudge::Direction side,
                                            const SkierPoints& skier) {
  const auto pole = InstantiateAt<SlalomPole>(polePrefab, placeholder, Owner());
  pole->Initialize(side, skier);
  return pole;
}

void SlalomGate::MyUpdate(const SkierPoints& skier) {
  if (!IsEnabled()) return;
  leftSlalomPole->MyUpdate(skier);
  rightSlalomPole->MyUpdate(skier);
  // This comes before the test below because two finished poles have each been passed or missed,
  // so the gate cannot disable itself undecided.
  if (!isDecided) Decide();
  if (leftSlalomPole->Judge().IsPoleFinished() && rightSlalomPole->Judge().IsPoleFinished())
    SetEnabled(false);
}

void SlalomGate::Decide() {
  const PoleJudge& left = leftSlalomPole->Judge();
  const PoleJudge& right = rightSlalomPole->Judge();
  // A knock does not settle the gate, and it is raised again on each call until something does.
  if (left.IsKnocked() || right.IsKnocked()) GameEvents::OnKnockGate.Raise();
  // A pass waits for both poles to finish, but one miss is enough, even while the other pole is
  // still ahead.
  if (left.IsPassed() && right.IsPassed()) {
    isDecided = true;
    AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().game_cezBranku);
    GameEvents::OnPassGate.Raise();
  } else if (left.IsMissed() || right.IsMissed()) {
    isDecided = true;
    AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().game_failedBranka);
    GameEvents::OnMissGate.Raise();
  }
}

void SlalomGate::SetPaused(bool paused) {
  leftSlalomPole->SetPaused(paused);
  rightSlalomPole->SetPaused(paused);
}

void SlalomGate::OnDisable() {
  GameEvents::OnSkierPause.RemoveAll(this);
  GameEvents::OnSkierContinue.RemoveAll(this);
}

}  // namespace game
