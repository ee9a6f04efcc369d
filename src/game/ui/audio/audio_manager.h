#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/singleton.h"
#include "game/ui/audio/audio_library.h"

namespace game {

/// Plays all the game's sound, behind the player's two switches: a request whose switch is off is dropped.
/// It outlives scenes, and gives every button its click. Where a clip is left out, the source's last one
/// plays.
class AudioManager : public Singleton<AudioManager> {
  COMPONENT(AudioManager, Component)

 public:
  void Awake() override;

  bool MusicEnabled() const { return musicEnabled; }
  /// Stores a changed value.
  void SetMusicEnabled(bool value);
  bool SfxEnabled() const { return sfxEnabled; }
  /// Covers one-shots, looping effects and ambience. Stores a changed value.
  void SetSfxEnabled(bool value);

  /// Starts or pauses the music. Music that is already playing goes on, whatever `clip` is.
  void PlayMusic(bool play, const Sound& clip = {});
  void PlayAmbient(const Sound& clip = {});
  void PlaySfx(const Sound& clip);
  /// Leaves `clip` undisturbed if it is already looping. With a `duration`, stops it after that many seconds
  /// of game time, unless another clip has taken its place.
  void PlayLoopingSfX(const Sound& clip = {}, float duration = 0);
  /// `delay` is in seconds of game time.
  void PlayOneShotDelayed(const Sound& clip, float delay);
  /// Stops everything but the music.
  void StopAllSFX();

  Ref<AudioSource> musicAS, ambientAS, sfxAS, loopingSfxAS;

 private:
  void PlayButtonClick();
  void ApplySwitches();
  Routine StopLoopAfter(Sound clip, float seconds);
  Routine PlayOneShotAfter(Sound clip, float seconds);

  bool musicEnabled = true;
  bool sfxEnabled = true;
};

}  // namespace game
