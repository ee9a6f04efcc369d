/*
 * Works out what one ad does for a chest from the variant and the time left, and words the time
 * saved. `TakeOff` turns a fixed saving into `OpenNow` when it covers the rest: an hour off 3000
 * seconds opens the chest, off 5400 it saves 3600.
 */
#include "game/ads/speed_up_offer.h"

#include <cmath>

#include <fmt/format.h>

namespace game {
namespace {

constexpr int MINUTE = 60, HOUR = 60 * MINUTE;

SpeedUpOffer TakeOff(int seconds, int secondsLeft) {
  if (secondsLeft <= seconds) return {SpeedUpOffer::Kind::OpenNow};
  return {SpeedUpOffer::Kind::SpeedUp, seconds};
}

}  // namespace

SpeedUpOffer ChooseSpeedUpOffer(std::string_view adVariant, int secondsLeft, std::optional<int> tierSeconds,
                                bool coolingDown) {
  if (adVariant == "A") return TakeOff(HOUR, secondsLeft);
  if (adVariant == "B") return {SpeedUpOffer::Kind::SpeedUp, secondsLeft / 2};
  if (adVariant != "C" && adVariant != "AC") return {};
  if (coolingDown) return {SpeedUpOffer::Kind::Cooldown};
  // Without the tier's time the offer still stands, but `secondsSaved` stays empty.
  return tierSeconds ? TakeOff(*tierSeconds, secondsLeft) : SpeedUpOffer{SpeedUpOffer::Kind::SpeedUp};
}

std::string FormatTimeSaved(int seconds) {
  // Rounded to a tenth of an hour: 5000 seconds give 13.9, then 14, and so "-1.4h".
  if (seconds >= HOUR) return fmt::format("-{}h", std::round(seconds * 10.0 / HOUR) / 10);
  return fmt::format("-{}min", std::round(static_cast<double>(seconds) / MINUTE));
}

}  // namespace game
