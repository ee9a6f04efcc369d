/*
 * Lets handlers play a clip through the audio manager's one-shot effects, and drops the request
 * when there is no manager.
 */
#include "game/ui/audio/audio_player.h"

#include "engine/scene/describe.h"
#include "game/ui/audio/audio_manager.h"

namespace game {

DESCRIBE(AudioPlayer) {
  HANDLERS(PlayClip, PlayButtonClick);
}

void AudioPlayer::PlayClip(const Sound& clip) {
  if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySfx(clip);
}

void AudioPlayer::PlayButtonClick() {
  PlayClip(AudioLibrary::Instance().buttonClick);
}

}  // namespace game
