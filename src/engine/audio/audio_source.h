#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

/// Loops one clip, and mixes any number of one-shots over it. It behaves the same with no sound device, and
/// ignores the time scale.
class AudioSource : public Component {
  COMPONENT(AudioSource, Component)

 public:
  /// Raised for each sound that any source starts, heard or not.
  static inline Event<Sound> OnAnyPlay;

  /// Loops `newClip`, or else the current clip. A paused clip goes on from where it was; any other starts
  /// over.
  void Play(const Sound& newClip = {});
  void Pause();
  /// Ends the loop and the one-shots.
  void Stop();
  /// Stops only if the source still has this clip.
  void Stop(const Sound& expectedClip);
  void PlayOneShot(const Sound& sound);

  /// Whether the loop is running.
  bool IsPlaying() const { return state == State::Playing; }

  void LateUpdate() override { SteerVoices(); }
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

  Sound clip;
  float volume = 1;
  /// Playback speed: 2 is an octave up.
  float pitch = 1;
  bool mute = false;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Sounding {
    std::weak_ptr<Mixer::Voice> voice;
    /// What a long recording has read around where it plays.
    std::shared_ptr<SoundStream> stream;
  };

  std::weak_ptr<Mixer::Voice> StartVoice(const Sound& sound, bool loop, double from = 0);
  void SteerVoices();
  /// Stops the voice when its file turns out to be damaged.
  void ReadAhead(Sounding& sounding, Mixer::Voice& voice);
  float AudibleVolume() const { return mute || inBackground ? 0 : volume; }

  State state = State::Stopped;
  bool inBackground = false;
  /// Also kept once it has faded out after a pause, to tell where to go on from.
  std::shared_ptr<Mixer::Voice> loopVoice;
  /// The loop's too.
  std::vector<Sounding> voices;
};

}  // namespace engine
