/*
 * Opens an SDL audio device whose callback pulls samples from the mixer, and publishes that mixer
 * through `output` while the device is open.
 */
#include "engine/audio/speakers.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

/// About 23 ms: short enough for a tap to sound at once, long enough to survive a busy machine.
constexpr Uint16 BUFFER_SAMPLES = 1024;

Mixer* output = nullptr;

// SDL gives the size in bytes: 4096 bytes are 1024 floats.
void FillBuffer(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Render(
      {reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
}

}  // namespace

Speakers::Speakers() : driverStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  const SDL_AudioSpec format{.freq = Sound::SAMPLE_RATE,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = BUFFER_SAMPLES,
                             .callback = FillBuffer,
                             .userdata = &mixer};
  // Allowing no changes makes SDL convert to the hardware's format, so the callback can rely on
  // mono floats.
  if (driverStarted) device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (device == 0) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    return;
  }
  output = &mixer;
  // SDL opens devices paused; the callback runs from here on.
  SDL_PauseAudioDevice(device, SDL_FALSE);
}

Speakers::~Speakers() {
  if (output == &mixer) output = nullptr;
  // Closing ends the callbacks, which must happen before `mixer` is destroyed.
  if (device != 0) SDL_CloseAudioDevice(device);
  if (driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer* Speakers::Output() {
  return output;
}

}  // namespace engine
