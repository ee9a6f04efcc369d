#pragma once

#include <map>
#include <mutex>

#include "engine/audio/sound.h"

namespace engine {

/// A long recording read a block at a time just ahead of where it plays, so that a minute of music holds a
/// few seconds of samples. The main thread reads; the mixer's thread plays what has been read.
class SoundStream {
 public:
  /// Reads nothing yet.
  SoundStream(Sound sound, bool loop);

  size_t Length() const { return length; }

  /// Main thread: has the block that `position` falls in and the one after it read, and lets go of the
  /// others. Throws when the file is damaged.
  void ReadAround(double position);

  /// Any thread: the samples of block `index`, or null while they are not read.
  std::shared_ptr<const Sound::Samples> Block(size_t index) const;

 private:
  Sound sound;
  bool loop;
  size_t length;
  mutable std::mutex mutex;
  std::map<size_t, std::shared_ptr<const Sound::Samples>> blocks;
};

}  // namespace engine
