/*
 * Converts race times between hundredths and text, accepting only the fixed-width form when
 * reading.
 */
#include "local_server/world/race_time.h"

namespace local_server {

std::string FormatRaceTime(int hundredths) {
  const int seconds = hundredths / 100;
  return fmt::format("{:02}:{:02}:{:02}.{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60,
                     hundredths % 100);
}

std::optional<int> ParseRaceTime(std::string_view text) {
  const auto fits = [](char given, char highest) {
    return highest == ':' || highest == '.' ? given == highest : given >= '0' && given <= highest;
  };
  // The pattern holds the highest character allowed at each place, so length, separators and
  // ranges are checked at once: "00:60:00.00" fails at the 6.
  if (!std::ranges::equal(text, std::string_view("99:59:59.99"), fits)) return std::nullopt;
  const auto pair = [&](std::size_t at) { return (text[at] - '0') * 10 + text[at + 1] - '0'; };
  return ((pair(0) * 60 + pair(3)) * 60 + pair(6)) * 100 + pair(9);
}

}  // namespace local_server
