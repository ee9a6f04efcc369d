/*
 * Mixes the playing sounds into one mono buffer. Both forms of `Play` funnel into `Start`, which
 * queues a playback and returns only a weak handle to its controls. `Render` then has each
 * playback add itself through `AddTo`, drops those that have finished, and limits the sum. The
 * mutex guards the list, while the controls are atomics, so steering a voice needs no lock.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float FADE_SECONDS = 0.06f;
// A full swing between 0 and 1 takes 0.06 * 44100 = 2646 samples; a change of 0.5 takes half as
// many.
constexpr float FADE_PER_SAMPLE = 1 / (FADE_SECONDS * Sound::SAMPLE_RATE);
constexpr float FULL_SCALE = 32768;
/// Up to this level the mix is left as it is.
constexpr float LIMITER_KNEE = 0.7f;

// Bends what exceeds the knee towards 1 and keeps the sign: 1.0 has an excess of 0.3 and becomes
// 0.7 + 0.3 * 0.3 / 0.6 = 0.85.
float Limit(float sample) {
  const float excess = std::abs(sample) - LIMITER_KNEE;
  if (excess <= 0) return sample;
  constexpr float HEADROOM = 1 - LIMITER_KNEE;
  return std::copysign(LIMITER_KNEE + HEADROOM * excess / (HEADROOM + excess), sample);
}

}  // namespace

std::weak_ptr<Mixer::Voice> Mixer::Play(std::shared_ptr<const Sound::Samples> samples, bool loop,
                                        float volume, float pitch, double from) {
  const size_t length = samples->size();
  return Start({.samples = std::move(samples), .length = length, .loop = loop}, volume, pitch, from);
}

std::weak_ptr<Mixer::Voice> Mixer::Play(std::shared_ptr<const SoundStream> stream, bool loop, float volume,
                                        float pitch, double from) {
  const size_t length = stream->Length();
  return Start({.stream = std::move(stream), .length = length, .loop = loop}, volume, pitch, from);
}

std::weak_ptr<Mixer::Voice> Mixer::Start(Playback playback, float volume, float pitch, double from) {
  if (playback.length == 0) return {};
  const auto voice = std::make_shared<Voice>();
  voice->volume = volume;
  voice->pitch = pitch;
  // Wraps a start beyond the end, so that the first index is valid: 250 in a sound of 100 samples
  // starts at 50.
  voice->position = std::fmod(std::max(from, 0.), static_cast<double>(playback.length));
  playback.voice = voice;
  // A one-shot keeps its own attack; a loop has none, so it fades in.
  playback.level = playback.loop ? 0 : volume;
  const std::lock_guard lock(mutex);
  playbacks.push_back(std::move(playback));
  return voice;
}

void Mixer::Render(std::span<float> output) {
  std::ranges::fill(output, 0.f);
  const std::lock_guard lock(mutex);
  for (auto playback = playbacks.begin(); playback != playbacks.end();) {
    playback = playback->AddTo(output) ? playback + 1 : playbacks.erase(playback);
  }
  std::ranges::transform(output, output.begin(), Limit);
}

float Mixer::Playback::At(size_t index) {
  // The subtraction is unsigned, so an index before `first` wraps to a huge value and this one
  // test catches both sides of the block.
  if (!samples || index - first >= samples->size()) {
    const size_t block = index / Sound::BLOCK;
    auto read = stream ? stream->Block(block) : nullptr;
    // What is not read yet is a moment's silence, rather than a wait.
    if (!read) return 0;
    samples = std::move(read);
    first = block * Sound::BLOCK;
  }
  return (*samples)[index - first];
}

bool Mixer::Playback::AddTo(std::span<float> output) {
  const bool stopped = voice->stopped;
  const float target = stopped ? 0 : voice->volume.load();
  const double step = std::max(voice->pitch.load(), 0.f);
  const auto end = static_cast<double>(length);
  double position = voice->position;
  bool sounding = true;

  for (float& sample : output) {
    // The clamp lands exactly on the target, which is why comparing `level` with 0 below is
    // reliable.
    level += std::clamp(target - level, -FADE_PER_SAMPLE, FADE_PER_SAMPLE);
    if (stopped && level == 0) {
      sounding = false;
      break;
    }
    const auto index = static_cast<size_t>(position);
    const float here = At(index);
    const float next = At((index + 1) % length);
    sample += (here + (next - here) * static_cast<float>(position - static_cast<double>(index))) * level /
              FULL_SCALE;
    position += step;
    if (position < end) continue;
    if (!loop) {
      sounding = false;
      break;
    }
    // One step may span more than a very short loop, so the remainder is taken rather than one
    // length subtracted.
    position = std::fmod(position, end);
  }
  voice->position = position;
  return sounding;
}

}  // namespace engine
