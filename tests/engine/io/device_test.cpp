/*
 * Checks how failures to open an address in a browser are logged and reported, using a fake opener
 * program in a folder that replaces the search path. The fixture changes the environment and
 * static Device state and puts both back afterwards. OpenUrl starts the attempt, and Settle
 * delivers background results until a report arrives or time runs out.
 */
#include "engine/io/device.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "engine/async/background.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"

namespace engine {
namespace {

/// Runs the test with `folder` as the only place where programs are looked for, and the addresses opened.
class OpenerTest : public testing::Test {
 protected:
  OpenerTest() {
    const char* const original = std::getenv("PATH");
    // Copied at once, because the setenv below may invalidate the pointer. It stays empty if PATH
    // was unset, so that the destructor can tell unset from blank.
    if (original) path = original;
    std::filesystem::create_directories(folder);
    setenv("PATH", folder.c_str(), 1);
    Device::Configure({.headless = false});
    Device::OnCannotOpen.Add([this](const std::string& url) { reported.push_back(url); });
  }

  ~OpenerTest() override {
    // The handler holds this fixture's address, so it must go before the fixture does.
    Device::OnCannotOpen.Clear();
    Device::Configure({});
    path ? setenv("PATH", path->c_str(), 1) : unsetenv("PATH");
    std::filesystem::remove_all(folder);
  }

  /// An opener that ends with `status`, as one that finds no browser ends with 3.
  void InstallOpener(int status) const {
    const std::filesystem::path program = folder / "xdg-open";
    // The shell is named by its full path and exit is built into it, so the script runs although
    // PATH holds nothing else.
    std::ofstream(program) << "#!/bin/sh\nexit " << status << "\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }

  /// Hands the main thread what the opener has reported within `seconds`.
  void Settle(float seconds = 2) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // Ends at the first report, so a test that expects none waits the full time.
    while (reported.empty() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Background::DeliverResults();
    }
  }

  // Initialised before the constructor's body, which already creates this folder; the random part
  // keeps fixtures apart.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("opener-" + RandomToken());
  std::optional<std::string> path;
  std::vector<std::string> reported;
};

TEST_F(OpenerTest, AnAddressThatNoProgramCanOpenIsReportedAndLeftAlone) {
  std::vector<std::string> lines;
  {
    // Subscribed only for this block, so the line must be logged during the OpenUrl call itself.
    const Log::Subscription subscription([&](LogType, std::string_view line) { lines.emplace_back(line); });
    Device::OpenUrl("https://example.org/terms");
  }
  EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(
                         "Cannot open https://example.org/terms: xdg-open is not installed.")));
  Settle();
  EXPECT_THAT(reported, testing::ElementsAre("https://example.org/terms"));
}

TEST_F(OpenerTest, AnOpenerThatFindsNoBrowserIsReportedAndOneThatOpensIsNot) {
  InstallOpener(3);
  Device::OpenUrl("https://example.org/privacy");
  Settle();
  EXPECT_THAT(reported, testing::ElementsAre("https://example.org/privacy"));

  // Needed before the second round, as Settle returns immediately while an old report is still
  // there.
  reported.clear();
  InstallOpener(0);
  Device::OpenUrl("https://example.org/terms");
  Settle(0.5f);
  EXPECT_THAT(reported, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
