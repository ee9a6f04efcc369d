/*
 * Both effectors turn a contact into a jump by looking up a JumpConfiguration by type and handing
 * it to Skier::OnJumpingStarted.
 */
#include "game/race/effectors/jump_effector.h"

#include "engine/scene/describe.h"
#include "game/race/game_events.h"
#include "game/race/skier/skier.h"
#include "game/ui/audio/audio_manager.h"

namespace game {
namespace {

using enum JumpEffector::JumpType;

constexpr float MIN_TAKE_OFF_SPEED = 0.1f;

}  // namespace

DESCRIBE(JumpEffector) {
  FIELDS(jumpType);
}

DESCRIBE(BumpEffector) {
  FIELDS(jumpAngle);
}

const JumpConfiguration& JumpEffector::ConfigurationOf(JumpType type) {
  // Read from the file once, at the first jump, and then shared by all effectors. A type that the
  // file lacks makes `at` throw.
  static const auto CONFIGURATIONS =
      ReadAs<std::map<JumpType, JumpConfiguration>>(Node::Load("registries/jump_configurations.yaml"));
  return CONFIGURATIONS.at(type);
}

void JumpEffector::OnTriggerEnter(Collider2D& mover) {
  const Ref<Skier> skier = mover.body->Get<Skier>();
  if (!skier || skier->Speed() < MIN_TAKE_OFF_SPEED) return;
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().game_skok);
  if (jumpType == SMALLBRIDGE || jumpType == BRIDGE || jumpType == FREERIDEROCKJUMP) {
    GameEvents::OnSlowMotionCamera.Raise();
    GameEvents::OnBigJump.Raise();
  }
  skier->OnJumpingStarted(ConfigurationOf(jumpType));
}

void BumpEffector::OnTriggerEnter(Collider2D& mover) {
  const Vec2 approach = Owner().WorldPosition() - mover.Owner().WorldPosition();
  // Compares the sideways part of the approach with its length. At 0.5, an offset of (1, -2) has a
  // limit of 0.5 * 2.24 = 1.12 and launches, while (1.5, -2) has a limit of 1.25 and does not.
  if (std::abs(approach.x) > jumpAngle * glm::length(approach)) return;
  Log::Info("JUMP ALOWED");
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().game_skok);
  if (const Ref<Skier> skier = mover.body->Get<Skier>())
    skier->OnJumpingStarted(JumpEffector::ConfigurationOf(DRUM));
}

}  // namespace game
