#include "engine/io/device.h"

#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(Device, AnAddressThatNoProgramCanOpenIsReportedAndLeftAlone) {
  const char* const original = std::getenv("PATH");
  const std::optional<std::string> path = original ? std::optional<std::string>(original) : std::nullopt;
  setenv("PATH", "/nonexistent", 1);
  Device::Configure({.headless = false});
  std::vector<std::string> lines;
  {
    const Log::Subscription subscription([&](LogType, std::string_view line) { lines.emplace_back(line); });
    Device::OpenUrl("https://example.org/terms");
  }
  path ? setenv("PATH", path->c_str(), 1) : unsetenv("PATH");
  Device::Configure({});
  EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(
                         "Cannot open https://example.org/terms: xdg-open is not installed.")));
}

}  // namespace
}  // namespace engine
