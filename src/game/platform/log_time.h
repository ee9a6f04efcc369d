#pragma once

#include <string>

#include <fmt/chrono.h>

#include "engine/core/time.h"

namespace game {

/// The local date and time, as the server's log records show it.
inline std::string LogTime(engine::WallClock::TimePoint time) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace game
