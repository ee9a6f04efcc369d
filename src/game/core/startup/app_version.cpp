/*
 * Decides from the server's rows and the locally kept versions whether the player must update and
 * whether the local files must go. Both decisions compare only the first two numbers, so 1.4.7 and
 * 1.4.9 count as equal.
 */
#include "game/core/startup/app_version.h"

#include "engine/core/strings.h"
#include "game/prelude.h"

namespace game {
namespace {

std::optional<AppVersion> GetAppVersion(std::span<const AppInfo> rows, std::string_view name,
                                        std::string_view defaultVersion) {
  const auto row = std::ranges::find(rows, name, &AppInfo::name);
  // The default stands in only for a missing row. A row whose value can't be parsed gives none.
  return AppVersion::Parse(row == rows.end() ? defaultVersion : row->value);
}

}  // namespace

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '.');
  if (parts.size() < 2) return std::nullopt;
  const auto major = ParseNumber<int>(Trim(parts[0]));
  const auto minor = ParseNumber<int>(Trim(parts[1]));
  if (!major || !minor) return std::nullopt;
  return AppVersion{*major, *minor, std::string(text)};
}

std::optional<std::string> RequiredUpdate(std::span<const AppInfo> rows, const KnownVersions& versions) {
  const auto current = AppVersion::Parse(versions.current);
  const auto required = GetAppVersion(rows, "app_version", versions.lastRequired.value_or(""));
  // An unreadable current version counts as too old once a required one is known. With 1.4.7
  // against 1.5 the result is "1.5".
  if (required && (!current || *current < *required)) return required->asString;
  return std::nullopt;
}

bool MustWipeLocalFiles(std::span<const AppInfo> rows, const KnownVersions& versions) {
  const auto lastRun = AppVersion::Parse(versions.lastRun.value_or(""));
  const auto reset = GetAppVersion(rows, "reset_app_data", "");
  return !lastRun || (reset && *lastRun < *reset);
}

}  // namespace game
