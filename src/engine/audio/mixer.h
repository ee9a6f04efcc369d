#pragma once

#include <atomic>
#include <mutex>
#include <span>

#include "engine/audio/sound_stream.h"

namespace engine {

/// Adds up the sounds that are playing. The main thread starts and steers them while another thread renders.
class Mixer {
 public:
  /// The controls of one playing sound. Every change of level is faded in, so none clicks.
  struct Voice {
    std::atomic<float> volume = 1;
    /// Playback speed: 2 is an octave up.
    std::atomic<float> pitch = 1;
    std::atomic<bool> stopped = false;
    /// Where in its samples the sound is, as of the last mix.
    std::atomic<double> position = 0;
  };

  Mixer() = default;
  Mixer(const Mixer&) = delete;

  /// Plays from sample `from`. The voice expires when its sound has ended, or has been stopped and has faded
  /// out; then the mixer lets the samples go.
  std::weak_ptr<Voice> Play(std::shared_ptr<const Sound::Samples> samples, bool loop, float volume,
                            float pitch, double from = 0);
  /// The same for a long recording, of which it plays what has been read and passes silently over the rest.
  std::weak_ptr<Voice> Play(std::shared_ptr<const SoundStream> stream, bool loop, float volume, float pitch,
                            double from = 0);

  /// Fills `output` with the next mono samples. However many sounds play, they stay within -1..1.
  void Render(std::span<float> output);

 private:
  struct Playback {
    std::shared_ptr<Voice> voice;
    /// The whole recording, or the block of a stream that was played last, which begins at sample `first`.
    std::shared_ptr<const Sound::Samples> samples;
    std::shared_ptr<const SoundStream> stream;
    size_t first = 0, length = 0;
    bool loop = false;
    float level = 0;

    float At(size_t index);
    /// False once there is nothing more to hear.
    bool AddTo(std::span<float> output);
  };

  std::weak_ptr<Voice> Start(Playback playback, float volume, float pitch, double from);

  std::mutex mutex;
  std::vector<Playback> playbacks;
};

}  // namespace engine
