/*
 * Routes each sound request to one of four sources, for music, ambience, one-shots and loops,
 * after checking the switch that governs it. The switches act twice: they mute the sources at
 * once, and they keep new requests from starting. Delayed stops and delayed shots run as routines
 * that outlast a restart, as the manager does.
 */
#include "game/ui/audio/audio_manager.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "game/core/data_manipulator.h"

namespace game {

using DataManipulator::Storage;

DESCRIBE(AudioManager) {
  FIELDS(musicAS, ambientAS, sfxAS, loopingSfxAS);
}

void AudioManager::Awake() {
  // Restarting the app loads the start scene, and with it a second manager, again.
  if (Scenes::FindAll<AudioManager>().size() > 1) {
    SetActive(false);
    DestroyObject();
    return;
  }
  // It outlives restarts, and so do its routines (see `Generation::Lasting`).
  Owner().KeepAcrossScenes();
  // A duplicate has returned above, so one tap gives one click, not two.
  Button::OnAnyTap.Add(this, &AudioManager::PlayButtonClick);
}

void AudioManager::SetMusicEnabled(bool value) {
  // Compared before the field is overwritten, so that an unchanged value is not stored again.
  if (value != musicEnabled) DataManipulator::Save(value, Storage::MUSIC);
  musicEnabled = value;
  ApplySwitches();
}

void AudioManager::SetSfxEnabled(bool value) {
  if (value != sfxEnabled) DataManipulator::Save(value, Storage::SOUNDEFFECTS);
  sfxEnabled = value;
  ApplySwitches();
}

void AudioManager::ApplySwitches() {
  musicAS->mute = !musicEnabled;
  for (const Ref<AudioSource>& source : {ambientAS, sfxAS, loopingSfxAS}) source->mute = !sfxEnabled;
  // Both switches must be off, since music and effects take their clips from the same library.
  if (!musicEnabled && !sfxEnabled) AudioLibrary::UnloadAudioData();
}

void AudioManager::PlayMusic(bool play, const Sound& clip) {
  if (!play) {
    musicAS->Pause();
  } else if (musicEnabled && !musicAS->IsPlaying()) {
    musicAS->Play(clip);
  }
}

void AudioManager::PlayAmbient(const Sound& clip) {
  if (sfxEnabled) ambientAS->Play(clip);
}

void AudioManager::PlaySfx(const Sound& clip) {
  if (sfxEnabled) sfxAS->PlayOneShot(clip);
}

void AudioManager::PlayButtonClick() {
  PlaySfx(AudioLibrary::Instance().buttonClick);
}

void AudioManager::PlayLoopingSfX(const Sound& clip, float duration) {
  if (!sfxEnabled) return;
  // Without a clip the source plays its last one again, and `duration` is not looked at.
  if (!clip) return loopingSfxAS->Play();
  if (!loopingSfxAS->IsPlaying() || loopingSfxAS->clip != clip) loopingSfxAS->Play(clip);
  if (duration > 0) StartRoutine(Generation::Lasting([&] { return StopLoopAfter(clip, duration); }));
}

void AudioManager::PlayOneShotDelayed(const Sound& clip, float delay) {
  if (sfxEnabled) StartRoutine(Generation::Lasting([&] { return PlayOneShotAfter(clip, delay); }));
}

void AudioManager::StopAllSFX() {
  for (const Ref<AudioSource>& source : {ambientAS, sfxAS, loopingSfxAS}) source->Stop();
}

// Takes the clip by value, because the caller's reference may be gone when the wait ends.
Routine AudioManager::StopLoopAfter(Sound clip, float seconds) {
  co_await WaitForSeconds(seconds);
  loopingSfxAS->Stop(clip);
}

Routine AudioManager::PlayOneShotAfter(Sound clip, float seconds) {
  co_await WaitForSeconds(seconds);
  // The switch was checked before the wait. If it has gone off since, the source's mute keeps this
  // silent.
  sfxAS->PlayOneShot(clip);
}

}  // namespace game
