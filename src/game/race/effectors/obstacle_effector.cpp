/*
 * Both kinds of contact end in GameEvents::OnObstacle, with the sound chosen by the obstacle's
 * type.
 */
#include "game/race/effectors/obstacle_effector.h"

#include "engine/scene/describe.h"
#include "game/race/game_events.h"
#include "game/ui/audio/audio_manager.h"

namespace game {

using enum ObstacleEffector::ObstacleType;

DESCRIBE(ObstacleEffector) {
  FIELDS(obstacleType);
}

void ObstacleEffector::OnTriggerEnter(Collider2D&) {
  if (obstacleType == TREE) AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().game_treeHit);
  if (obstacleType == ROCK) AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().game_hardHit);
  // A trigger has no contact point to report, so an empty one is sent, and the obstacle never
  // counts as a barrier here.
  GameEvents::OnObstacle.Raise(ContactPoint2D{}, false);
}

void ObstacleEffector::OnCollisionEnter(Collider2D&, const ContactPoint2D& contact) {
  if (obstacleType == BARRIER) {
    AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().game_barrierHit);
    // The barrier leaves the track, and the `true` in the event below tells listeners that it was
    // one.
    SetActive(false);
  } else {
    // Rocks and cabins share the hard hit.
    AudioManager::Instance()->PlaySfx(obstacleType == TREE ? AudioLibrary::Instance().game_treeHit
                                                           : AudioLibrary::Instance().game_hardHit);
  }
  GameEvents::OnObstacle.Raise(contact, obstacleType == BARRIER);
}

}  // namespace game
