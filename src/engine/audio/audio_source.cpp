#include "engine/audio/audio_source.h"

#include "engine/audio/speakers.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(AudioSource) {
  FIELDS(clip, volume, pitch, mute);
}

void AudioSource::Play(const Sound& newClip) {
  const bool resumes = state == State::Paused && (!newClip || newClip == clip);
  if (newClip) clip = newClip;
  if (!clip) return;
  if (const auto voice = loopVoice.lock()) {
    voice->paused = false;
    voice->stopped = !resumes;
  }
  if (!resumes) loopVoice = StartVoice(clip, /*loop=*/true);
  state = State::Playing;
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  state = State::Paused;
  if (const auto voice = loopVoice.lock()) voice->paused = true;
}

void AudioSource::Stop() {
  state = State::Stopped;
  for (const auto& held : std::exchange(voices, {})) {
    if (const auto voice = held.lock()) voice->stopped = true;
  }
}

void AudioSource::Stop(const Sound& expectedClip) {
  if (clip == expectedClip) Stop();
}

void AudioSource::PlayOneShot(const Sound& sound) {
  if (sound) StartVoice(sound, /*loop=*/false);
}

void AudioSource::OnApplicationPause(bool paused) {
  inBackground = paused;
  SteerVoices();
}

std::weak_ptr<Mixer::Voice> AudioSource::StartVoice(const Sound& sound, bool loop) {
  OnAnyPlay.Raise(sound);
  Mixer* mixer = Speakers::Output();
  if (!mixer) return {};
  return voices.emplace_back(mixer->Play(sound.LoadSamples(), loop, AudibleVolume(), pitch));
}

void AudioSource::SteerVoices() {
  std::erase_if(voices, [](const auto& voice) { return voice.expired(); });
  for (const auto& held : voices) {
    if (const auto voice = held.lock()) {
      voice->volume = AudibleVolume();
      voice->pitch = pitch;
    }
  }
}

}  // namespace engine
