/*
 * Decides where progress is kept and checks the window size that was asked for. Both throw an
 * error whose text can be shown to the user as it stands.
 */
#include "app/settings.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace app {
namespace {

constexpr int SHORTEST_SIDE = 100;
constexpr int LONGEST_SIDE = 8192;

std::optional<std::filesystem::path> FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An unset, empty or relative value counts as absent, so the caller falls through to its next
  // choice.
  if (!value || *value != '/') return std::nullopt;
  return value;
}

}  // namespace

std::filesystem::path Settings::DataFolder() const {
  if (!dataDir.empty()) return std::filesystem::absolute(dataDir);
  if (const auto dataHome = FolderFromEnvironment("XDG_DATA_HOME")) return *dataHome / "quorvane";
  if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share/quorvane";
  throw std::runtime_error("There is no home folder to keep the game's data in: give --data-dir");
}

engine::PixelSize ParseSize(const std::string& text) {
  const auto sides = engine::Split(text, 'x');
  const auto side = [&](size_t index) {
    // 540 and 540x960x2 fail on the number of parts, 50x960 on the range; all get the same
    // message.
    const auto length = sides.size() == 2 ? engine::ParseNumber<int>(sides[index]) : std::nullopt;
    if (length && *length >= SHORTEST_SIDE && *length <= LONGEST_SIDE) return *length;
    throw std::runtime_error(fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}",
                                         text, SHORTEST_SIDE, LONGEST_SIDE));
  };
  return {side(0), side(1)};
}

}  // namespace app
