#include "journeys/support/journey.h"

#include <array>
#include <csignal>
#include <system_error>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/assets.h"
#include "engine/io/file.h"
#include "engine/scene/scene.h"

namespace journeys {
namespace {

using namespace std::chrono;

/// A Monday morning, far from the end of a day or a week.
constexpr auto FIRST_LAUNCH = sys_days(2027y / January / 11) + 9h;
constexpr const char* QUITTING_TIME = "quitting-time";

/// Keeps the rights of root other than those to open, search and change the files of others.
void GiveUpOverridingFileModes() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
  if (syscall(SYS_capget, &header, rights.data()) != 0)
    throw std::system_error(errno, std::generic_category());
  for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
    rights.at(right / 32).effective &= ~(1U << (right % 32));
  if (syscall(SYS_capset, &header, rights.data()) != 0)
    throw std::system_error(errno, std::generic_category());
}

}  // namespace

Journey::Journey() : now(FIRST_LAUNCH) {
  settings.dataDir = folder.Path() / "data";
}

void Journey::Play(const std::function<void(Session& game)>& story) {
  Run(story, Ending::Quit);
}

void Journey::PlayAndKill(const std::function<void(Session& game)>& story) {
  Run(story, Ending::Killed);
}

void Journey::Run(const std::function<void(Session& game)>& story, Ending ending) {
  if (HasFailure()) return;
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << "Cannot fork";
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The system speaks English on every machine, and `settings.language` is a choice made at launch.
    setenv("LANGUAGE", "en", /*overwrite=*/1);
    if (!overridesFileModes) GiveUpOverridingFileModes();
    Launch(story, ending);
    // Not `_exit`: static destructors and the leak check are part of the test.
    std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }

  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && ending == Ending::Killed;
  if (WIFSIGNALED(status) && !killed) FAIL() << "The game crashed: " << strsignal(WTERMSIG(status));
  if (!killed && WEXITSTATUS(status) != EXIT_SUCCESS) FAIL() << "The launch failed, as told above";
  if (!killed && ending == Ending::Killed) FAIL() << "The game was to be killed, and quit instead";
  now = sys_seconds(seconds(KeptNumber(QUITTING_TIME) + 1));
}

void Journey::Launch(const std::function<void(Session& game)>& story, Ending ending) {
  try {
    // The scene may be among the journeys' own assets, so it waits until they are mounted.
    const std::string scene = std::exchange(settings.scene, "");
    Session game(settings, now);
    engine::Assets::Mount(
        std::make_shared<engine::FolderSource>(engine::Assets::InstallFolder() / JOURNEY_ASSETS));
    if (!scene.empty()) engine::Scenes::Load(scene);
    story(game);
    game.CheckErrors();
    Keep(QUITTING_TIME, engine::WallClock::UnixSeconds());
    // A failure is told by the exit status, which a killed process has none of.
    if (ending == Ending::Killed && !HasFailure()) {
      std::fflush(nullptr);
      raise(SIGKILL);
    }
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  } catch (...) {
    ADD_FAILURE() << "The story threw something that is not an exception";
  }
}

void Journey::Keep(const std::string& name, const std::string& value) const {
  engine::File::Write(folder.Path() / "kept" / name, value);
}

std::string Journey::Kept(const std::string& name) const {
  const auto value = engine::File::ReadIfExists(folder.Path() / "kept" / name);
  if (!value) throw std::logic_error("Nothing was kept as " + name);
  return *value;
}

}  // namespace journeys
