/*
 * Turns seconds into label text in two ways: a countdown split into whole hours, minutes and
 * seconds, or a fixed duration as one decimal number of its largest unit.
 */
#include "game/ui/countdown/time_format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game {
namespace {

constexpr int MINUTE = 60, HOUR = 60 * MINUTE, HOURS_PER_DAY = 24;

/// Two decimals at most, so that 100 minutes still fit on a label.
std::string Decimal(double value, char unit) {
  // For 6000 seconds the value is 1.666..., which is rounded to 1.67 and gives "1.67h".
  return fmt::format("{}{}", std::round(value * 100) / 100, unit);
}

}  // namespace

std::string FormatRemainingTime(double remaining, TimeFormat format) {
  // The fraction is cut off, not rounded: 59.9 becomes 59.
  const auto total = static_cast<int64_t>(std::max(0.0, remaining));
  const int64_t hours = total / HOUR, minutes = total % HOUR / MINUTE, seconds = total % MINUTE;
  if (format == TimeFormat::DecimalFormat_Chest)
    return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
  // Below an hour both lettered formats read the same; they part from 3600 seconds on.
  if (total < MINUTE) return fmt::format("{:02}s", seconds);
  if (total < HOUR) return fmt::format("{:02}m {:02}s", minutes, seconds);
  if (format == TimeFormat::StringFormat_Chest)
    return fmt::format("{}h {:02}m {:02}s", hours, minutes, seconds);
  if (hours < HOURS_PER_DAY) return fmt::format("{}h {:02}m", hours, minutes);
  // For 93600 seconds `hours` is 26, which gives "1d 2h".
  return fmt::format("{}d {}h", hours / HOURS_PER_DAY, hours % HOURS_PER_DAY);
}

std::optional<std::string> FormatDuration(double seconds) {
  if (seconds >= HOUR) return Decimal(seconds / HOUR, 'h');
  if (seconds >= MINUTE) return Decimal(seconds / MINUTE, 'm');
  if (seconds >= 1) return Decimal(seconds, 's');
  return {};
}

}  // namespace game
