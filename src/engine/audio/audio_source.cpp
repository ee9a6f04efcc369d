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
  double from = 0;
  if (loopVoice) {
    loopVoice->stopped = true;
    if (resumes) from = loopVoice->position;
  }
  if (!resumes) OnAnyPlay.Raise(clip);
  loopVoice = StartVoice(clip, /*loop=*/true, from).lock();
  state = State::Playing;
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  state = State::Paused;
  // The voice fades out and lets a long recording's samples go; `Play` goes on from where it stopped.
  if (loopVoice) loopVoice->stopped = true;
}

void AudioSource::Stop() {
  state = State::Stopped;
  loopVoice.reset();
  for (const Sounding& sounding : std::exchange(voices, {})) {
    if (const auto voice = sounding.voice.lock()) voice->stopped = true;
  }
}

void AudioSource::Stop(const Sound& expectedClip) {
  if (clip == expectedClip) Stop();
}

void AudioSource::PlayOneShot(const Sound& sound) {
  if (!sound) return;
  OnAnyPlay.Raise(sound);
  StartVoice(sound, /*loop=*/false);
}

void AudioSource::OnApplicationPause(bool paused) {
  inBackground = paused;
  SteerVoices();
}

std::weak_ptr<Mixer::Voice> AudioSource::StartVoice(const Sound& sound, bool loop, double from) {
  Mixer* mixer = Speakers::Output();
  if (!mixer) return {};
  if (!sound.Streams())
    return voices.emplace_back(mixer->Play(sound.LoadSamples(), loop, AudibleVolume(), pitch, from)).voice;
  auto stream = std::make_shared<SoundStream>(sound, loop);
  stream->ReadAround(from);
  return voices.emplace_back(mixer->Play(stream, loop, AudibleVolume(), pitch, from), stream).voice;
}

void AudioSource::SteerVoices() {
  std::erase_if(voices, [](const Sounding& sounding) { return sounding.voice.expired(); });
  for (Sounding& sounding : voices) {
    // The mixer may let a voice go at any moment.
    const auto voice = sounding.voice.lock();
    if (!voice) continue;
    voice->volume = AudibleVolume();
    voice->pitch = pitch;
    // A stopped voice fades out on what the mixer holds, and a paused loop lets its samples go.
    if (voice->stopped) {
      sounding.stream.reset();
    } else if (sounding.stream) {
      ReadAhead(sounding, *voice);
    }
  }
}

void AudioSource::ReadAhead(Sounding& sounding, Mixer::Voice& voice) {
  try {
    sounding.stream->ReadAround(voice.position);
  } catch (...) {
    // A damaged file stays so: the voice fades out on what it has, and the failure is told once.
    voice.stopped = true;
    sounding.stream.reset();
    Log::Exception(std::current_exception());
  }
}

}  // namespace engine
