/*
 * Holds at most two blocks of a recording for the mixer. `ReadAround` builds a new map and swaps
 * it in under the lock, and `Block` hands out shared pointers, so a block being played outlives
 * its removal.
 */
#include "engine/audio/sound_stream.h"

namespace engine {

SoundStream::SoundStream(Sound sound, bool loop)
    : sound(std::move(sound)), loop(loop), length(this->sound.Length()) {}

void SoundStream::ReadAround(double position) {
  const size_t count = (length + Sound::BLOCK - 1) / Sound::BLOCK;
  if (count == 0) return;
  const size_t here = std::min(static_cast<size_t>(std::max(position, 0.)) / Sound::BLOCK, count - 1);
  // With three blocks, block 2 is followed by block 0 in a loop, and by itself otherwise.
  const size_t after = here + 1 < count ? here + 1 : loop ? 0 : here;

  std::map<size_t, std::shared_ptr<const Sound::Samples>> wanted;
  {
    const std::lock_guard lock(mutex);
    for (const size_t index : {here, after}) {
      if (const auto read = blocks.find(index); read != blocks.end()) wanted[index] = read->second;
    }
  }
  // Read without the lock, so that the mixer never waits on a file.
  for (const size_t index : {here, after}) {
    // If this throws, `blocks` is still as it was.
    if (!wanted[index]) wanted[index] = sound.LoadBlock(index);
  }
  const std::lock_guard lock(mutex);
  blocks = std::move(wanted);
}

std::shared_ptr<const Sound::Samples> SoundStream::Block(size_t index) const {
  const std::lock_guard lock(mutex);
  const auto read = blocks.find(index);
  return read == blocks.end() ? nullptr : read->second;
}

}  // namespace engine
