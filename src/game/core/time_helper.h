#pragma once

#include "engine/core/time.h"

namespace game::TimeHelper {

/// Whole seconds since 1970, in the width that the server's times have.
inline int UnixTime() {
  return static_cast<int>(engine::WallClock::UnixSeconds());
}

}  // namespace game::TimeHelper
