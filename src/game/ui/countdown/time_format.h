#pragma once

#include <optional>
#include <string>

namespace game {

enum class TimeFormat {
  /// "1:02:05"
  DecimalFormat_Chest,
  /// "1h 02m 05s"
  StringFormat_Chest,
  /// The two largest units: "1d 2h", "1h 02m", "02m 05s".
  StringFormat_Short,
};

/// Counts whole seconds; less than one, or a negative time, shows as zero.
std::string FormatRemainingTime(double seconds, TimeFormat format);

/// A fixed duration in its largest unit, such as "1.5h", "5m" or "30s". Nothing below one second.
std::optional<std::string> FormatDuration(double seconds);

}  // namespace game
