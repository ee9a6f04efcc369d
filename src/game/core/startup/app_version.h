#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/core/app_info.h"

namespace game {

/// A version such as "1.4.7". Only the first two numbers count.
struct AppVersion {
  /// None unless the text begins with two whole numbers.
  static std::optional<AppVersion> Parse(std::string_view text);

  bool operator<(const AppVersion& other) const {
    return std::pair(major, minor) < std::pair(other.major, other.minor);
  }

  int major = 0;
  int minor = 0;
  std::string asString;
};

/// What start-up knows of versions besides the server's rows.
struct KnownVersions {
  std::string current;
  std::optional<std::string> lastRun;
  /// What the server required when it last turned this game away.
  std::optional<std::string> lastRequired;
};

/// The version that the player must update to, if this one is too old.
std::optional<std::string> RequiredUpdate(std::span<const AppInfo> rows, const KnownVersions& versions);

/// Whether the local files were written by an unknown version, or by one that the server has disowned.
bool MustWipeLocalFiles(std::span<const AppInfo> rows, const KnownVersions& versions);

}  // namespace game
