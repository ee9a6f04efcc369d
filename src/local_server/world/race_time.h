#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace local_server {

/// Race times are whole hundredths of a second, and "hh:mm:ss.ff" on the wire.
std::string FormatRaceTime(int hundredths);
std::optional<int> ParseRaceTime(std::string_view text);

}  // namespace local_server
