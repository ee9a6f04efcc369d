/*
 * Checks how the key and value rows of the app info decide on a forced update, a wipe of local
 * files, maintenance and the championship. The functions that judge versions take all they need as
 * arguments, whereas the championship switch is static state that outlasts a call.
 */
#include "game/core/startup/app_version.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AppVersion, ForcesAnUpdateOnlyForAnOlderMajorOrMinor) {
  struct Case {
    std::string current;
    std::vector<AppInfo> rows;
    std::optional<std::string> lastRequired;
    std::optional<std::string> update;
  };
  // Parts compare as numbers, so 1.10 is newer than 1.9, and a third part is ignored, so 1.4
  // satisfies 1.4.7. In the last case the fresh demand for 1.2 displaces the stored 1.4, which
  // leaves 1.3 free to run.
  const std::vector<Case> cases{
      {"1.3.9", {{"app_version", "1.4"}}, {}, "1.4"},
      {"1.9", {{"app_version", "1.10"}}, {}, "1.10"},
      {"2.0", {{"app_version", "1.12"}}, {}, {}},
      {"1.4", {{"app_version", "1.4.7"}}, {}, {}},
      {"1.3", {{"app_version", "soon"}}, {}, {}},
      {"1.3", {{"App_Version", "1.4"}}, {}, {}},
      // The last demand holds until the server makes another.
      {"1.3", {}, "1.4", "1.4"},
      {"1.3", {{"app_version", "1.2"}}, "1.4", {}},
  };
  for (size_t i = 0; const Case& c : cases) {
    EXPECT_EQ(RequiredUpdate(c.rows, {.current = c.current, .lastRequired = c.lastRequired}), c.update)
        << i++;
  }
}

TEST(AppVersion, WipesTheFilesOfAnUnknownOrDisownedVersion) {
  const std::vector<AppInfo> rows{{"reset_app_data", "1.10"}};
  EXPECT_TRUE(MustWipeLocalFiles({}, {}));
  EXPECT_TRUE(MustWipeLocalFiles({}, {.lastRun = "abc"}));
  EXPECT_TRUE(MustWipeLocalFiles(rows, {.lastRun = "1.9"}));
  // The bound itself is kept; only versions below it are wiped.
  EXPECT_FALSE(MustWipeLocalFiles(rows, {.lastRun = "1.10"}));
  EXPECT_FALSE(MustWipeLocalFiles({}, {.lastRun = "0.1"}));
}

TEST(AppInfoManager, FindsItsSwitchesInAnyCase) {
  const std::vector<AppInfo> rows{{"Maintenance", "back at 14:00"}, {"CHAMPIONSHIP", " True "}};
  EXPECT_EQ(AppInfoManager::IsUnderMaintenance(rows), "back at 14:00");

  AppInfoManager::SetChampionship(rows);
  // Rows without the switch leave it as it was, so the flag stays on.
  AppInfoManager::SetChampionship({});
  EXPECT_TRUE(AppInfoManager::isSpecialChampionhip);
}

}  // namespace
}  // namespace game
