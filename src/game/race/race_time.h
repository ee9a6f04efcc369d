#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts of race times. A time is rounded to milliseconds and then cut to hundredths.
namespace game::RaceTime {

/// The two ways a race time is shown. Hours are never shown.
enum class Form {
  /// "1:05.23": the race clock, the time to beat, and the tasks of a track.
  Clock,
  /// "01:05.23": results, cups and leaderboards, which show the server's "hh:mm:ss.ff" without its hours.
  Table,
};

std::string Display(double seconds, Form form = Form::Clock);

/// A time in the server's "hh:mm:ss.ff" form as `Display` shows it; none when the text is no time.
std::optional<std::string> Display(std::string_view serverTime, Form form);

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
