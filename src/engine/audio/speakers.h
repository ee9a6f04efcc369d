#pragma once

#include "engine/audio/mixer.h"

namespace engine {

/// The sound device, for as long as this object lives. Without one the game runs silently and reads no
/// samples.
class Speakers {
 public:
  /// Does not fail: a missing device is only logged.
  Speakers();
  ~Speakers();

  /// The mixer that is being heard; null when there is no device.
  static Mixer* Output();

 private:
  Mixer mixer;
  bool driverStarted = false;
  uint32_t device = 0;
};

}  // namespace engine
