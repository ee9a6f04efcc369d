#pragma once

#include "engine/io/device.h"

namespace game::Vibration {

/// The player's setting.
inline bool enabled = true;

inline void Vibrate(int milliseconds) {
  if (enabled) engine::Device::Vibrate(milliseconds);
}

}  // namespace game::Vibration
