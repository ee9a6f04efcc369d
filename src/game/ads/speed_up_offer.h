#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What an ad can do for a chest that is unlocking.
struct SpeedUpOffer {
  enum class Kind { None, SpeedUp, OpenNow, Cooldown };

  Kind kind = Kind::None;
  /// Of a `SpeedUp`, where it is known.
  std::optional<int> secondsSaved;

  bool operator==(const SpeedUpOffer&) const = default;
};

/// In variant "A" an ad takes off an hour, in "B" half of what is left, and in "C" and "AC" the tier's time,
/// with a cooldown between ads. Any other variant offers nothing.
SpeedUpOffer ChooseSpeedUpOffer(std::string_view adVariant, int secondsLeft, std::optional<int> tierSeconds,
                                bool coolingDown);

/// Such as "-1.5h" or "-30min".
std::string FormatTimeSaved(int seconds);

}  // namespace game
