#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts of race times. A time is rounded to milliseconds and then cut to hundredths.
namespace game::RaceTime {

/// "1:05.23"; hours are not shown.
std::string Display(double seconds);

/// "00:01:05.23", the form of `Player::finalTime`.
std::string Server(double seconds);

/// "65.23", with at least two digits before the point.
std::string Seconds(double seconds);

/// The seconds of "hh:mm", "hh:mm:ss" or "hh:mm:ss.fraction", which may be negative.
std::optional<double> Parse(std::string_view text);

/// Whether `seconds` beats or ties `opponentTime` at the hundredths shown. An unreadable time is beaten.
bool Wins(double seconds, std::string_view opponentTime);

/// "12.5;31.07;58": at most two decimals and no trailing zeros.
std::string JoinSplits(const std::vector<float>& splits);

/// The inverse of `JoinSplits`. Empty pieces are skipped, and a piece that is no number ends the list.
std::vector<float> ParseSplits(std::string_view text);

/// "+0.4", "-1.25" or "0".
std::string Difference(float seconds);

enum class Halves { AwayFromZero, ToEven };

/// `value` with at most `decimals` decimals and no trailing zeros.
std::string Trimmed(double value, int decimals, Halves halves = Halves::AwayFromZero);

}  // namespace game::RaceTime
