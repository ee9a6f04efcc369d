/*
 * Reads the clip registry once, on first use, and frees samples by visiting every field of that
 * one instance.
 */
#include "game/ui/audio/audio_library.h"

#include "engine/data/read.h"

namespace game {

const AudioLibrary& AudioLibrary::Instance() {
  static const auto LIBRARY = ReadAs<AudioLibrary>(LoadThemed("registries/audio_library.yaml"));
  return LIBRARY;
}

void AudioLibrary::UnloadAudioData() {
  VisitFields(Instance(), [](const char*, const Sound& clip) { clip.UnloadSamples(); });
}

}  // namespace game
