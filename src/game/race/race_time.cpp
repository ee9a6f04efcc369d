/*
 * Turns race times into text and back. The fixed-width formats and `Wins` go through `Hundredths`,
 * so a comparison agrees with the digits on screen. Split times and differences go through
 * `Trimmed` instead, which rounds to the nearest decimal and does not cut. Parsing is strict about
 * ranges and gives none for a malformed time.
 */
#include "game/race/race_time.h"

#include <cmath>

#include <fmt/format.h>

#include "game/race/number_text.h"

namespace game::RaceTime {
namespace {

// 65.2389 becomes 65239 ms and then 6523, shown as "1:05.23". Negative times become 0.
long Hundredths(double seconds) {
  return std::max(0L, std::lround(seconds * 1000)) / 10;
}

}  // namespace

std::string Display(double seconds, Form form) {
  const long time = Hundredths(seconds);
  // The minutes wrap at 60 because hours are dropped: 3725 seconds shows as "2:05.00".
  return form == Form::Clock
             ? fmt::format("{}:{:02}.{:02}", time / 6000 % 60, time / 100 % 60, time % 100)
             : fmt::format("{:02}:{:02}.{:02}", time / 6000 % 60, time / 100 % 60, time % 100);
}

std::optional<std::string> Display(std::string_view serverTime, Form form) {
  const std::optional<double> seconds = Parse(serverTime);
  if (!seconds) return std::nullopt;
  return Display(*seconds, form);
}

std::string Server(double seconds) {
  const long time = Hundredths(seconds);
  return fmt::format("00:{:02}:{:02}.{:02}", time / 6000 % 60, time / 100 % 60, time % 100);
}

std::string Seconds(double seconds) {
  const long time = Hundredths(seconds);
  return fmt::format("{:02}.{:02}", time / 100, time % 100);
}

std::optional<double> Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  // `negative` counts as 0 or 1 here, so exactly the minus sign is skipped.
  const auto parts = engine::Split(text.substr(negative), ':');
  if (parts.size() != 2 && parts.size() != 3) return std::nullopt;

  const auto hours = ParseFinite<unsigned>(parts[0]);
  const auto minutes = ParseFinite<unsigned>(parts[1]);
  // Two parts are hours and minutes, so "01:05" is 3900 seconds and not 65.
  const auto seconds = parts.size() == 3 ? ParseFinite<double>(parts[2]) : 0.0;
  if (!hours || !minutes || !seconds) return std::nullopt;
  if (*hours > 23 || *minutes > 59 || *seconds < 0 || *seconds >= 60) return std::nullopt;

  const double total = *hours * 3600.0 + *minutes * 60.0 + *seconds;
  return negative ? -total : total;
}

bool Wins(double seconds, std::string_view opponentTime) {
  const auto opponent = Parse(opponentTime);
  // 65.239 ties with "00:01:05.23", since both come to 6523.
  return !opponent || Hundredths(seconds) <= Hundredths(*opponent);
}

std::string JoinSplits(const std::vector<float>& splits) {
  std::string text;
  for (const float split : splits) text += (text.empty() ? "" : ";") + Trimmed(split, 2);
  return text;
}

std::vector<float> ParseSplits(std::string_view text) {
  std::vector<float> splits;
  for (const std::string_view piece : engine::Split(text, ';')) {
    if (piece.empty()) continue;
    const auto split = ParseFinite<float>(piece);
    if (!split) break;
    splits.push_back(*split);
  }
  return splits;
}

std::string Difference(float seconds) {
  const std::string text = Trimmed(seconds, 2);
  // A gap such as 0.004 rounds to "0" and must not get a plus sign.
  return seconds > 0 && text != "0" ? "+" + text : text;
}

std::string Trimmed(double value, int decimals, Halves halves) {
  const double scale = std::pow(10.0, decimals);
  // The default rounding mode takes halves to the even neighbour.
  const double scaled = halves == Halves::ToEven ? std::nearbyint(value * scale) : std::round(value * scale);
  const double rounded = scaled / scale;
  // Negative zero also compares equal to 0, which prevents "-0".
  return rounded == 0 ? "0" : fmt::format("{}", rounded);
}

}  // namespace game::RaceTime
