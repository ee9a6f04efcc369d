/*
 * Answers questions about the machine and the system, and asks the system to open addresses.
 * `Configure` comes first, because the data path, and with it the identifier, throws without a
 * data folder. The shared `state` also holds simulated conditions and a record of opened addresses
 * and vibration, which can be read back. A failure to open an address is raised as `OnCannotOpen`
 * through `Background::Post`.
 */
#include "engine/io/device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/async/background.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"

namespace engine::Device {
namespace {

constexpr const char* IDENTIFIER_FILE = "device_id";
constexpr long BYTES_PER_MEGABYTE = 1024 * 1024;

struct State {
  Options options;
  std::string graphicsName;
  std::vector<std::string> openedUrls;
  int vibratedMilliseconds = 0;
  std::optional<Reachability> simulatedReachability;
  bool simulatedNoOpener = false;
} state;

/// The first line of a file; empty when it cannot be read.
std::string FirstLine(const std::filesystem::path& path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

int ProcessorMegahertz() {
  // The kernel gives this in kilohertz, so "3600000" becomes 3600. A missing file yields an empty
  // line and so 0.
  return std::atoi(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str()) / 1000;
}

bool IsOpenable(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

/// Tells the main thread, from any thread.
void ReportCannotOpen(std::string url) {
  Background::Post([url = std::move(url)] { OnCannotOpen.Raise(url); });
}

void SpawnOpener(std::string url) {
  std::string program = "xdg-open";
  // The argument list needs writable strings and a null at its end. The address goes over as a
  // single argument, with no shell to split it.
  const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
  pid_t child = 0;
  // `posix_spawnp` returns an error number instead of setting `errno`; anything but 0 means that
  // no child was started.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    Log::Warning("Cannot open {}: {} is not installed.", url, program);
    return ReportCannotOpen(std::move(url));
  }
  // The opener is there, but it may find no browser to hand the address to; it says so by its exit status.
  std::thread([child, url = std::move(url), program] {
    int status = 0;
    // Waiting also reaps the child, which would otherwise stay behind as a zombie. It blocks until
    // the opener exits, hence the thread of its own. An exit by signal counts as a failure, just
    // like a nonzero status.
    if (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    Background::Post([url, program] {
      Log::Warning("Cannot open {}: {} found no program for it.", url, program);
      OnCannotOpen.Raise(url);
    });
  }).detach();
}

Reachability ReachabilityThrough(const ifaddrs& link) {
  const bool hasAddress =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  // An interface is listed once per address, and some entries carry none or one of another family.
  // Loopback is left out because it is up even without a network.
  if (!hasAddress || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) {
    return Reachability::None;
  }
  // Linux's predictable interface names start with "ww" for mobile broadband, as in "wwan0".
  const bool isModem = std::string_view(link.ifa_name).starts_with("ww");
  return isModem ? Reachability::MobileData : Reachability::LocalNetwork;
}

}  // namespace

void Configure(Options options) {
  // Everything starts afresh, including simulations and records. Only the graphics name is carried
  // over, since `SetGraphicsName` supplies it separately from the options.
  state = {.options = std::move(options), .graphicsName = state.graphicsName};
}

const std::filesystem::path& PersistentDataPath() {
  if (state.options.dataFolder.empty()) throw std::logic_error("No data folder is configured.");
  return state.options.dataFolder;
}

std::string UniqueIdentifier() {
  const std::filesystem::path path = PersistentDataPath() / IDENTIFIER_FILE;
  // A file that cannot be read must fail here: a new identifier would cost the player their account.
  std::string identifier = File::ReadIfExists(path).value_or("");
  // Trailing blanks and line ends are cut. If nothing else is there, `npos + 1` wraps to 0 and the
  // whole text goes, so a blank file counts as having no identifier.
  identifier.erase(identifier.find_last_not_of(" \r\n") + 1);
  if (identifier.empty()) {
    identifier = RandomToken();
    // Stored before it is returned, so that later calls read the same identifier.
    File::Write(path, identifier, File::Access::OwnerOnly);
  }
  return identifier;
}

Description Describe() {
  utsname system{};
  uname(&system);
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  return {
      .model = product.empty() ? fmt::format("{} desktop", system.machine) : product,
      .name = system.nodename,
      .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
      .memoryMegabytes =
          static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BYTES_PER_MEGABYTE),
      .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
      .processorMegahertz = ProcessorMegahertz(),
      .graphicsName = state.graphicsName,
  };
}

void SetGraphicsName(std::string name) {
  state.graphicsName = std::move(name);
}

bool LanguageIsOverridden() {
  return !state.options.language.empty();
}

std::string SystemLanguage() {
  if (!state.options.language.empty()) return state.options.language;
  // The first variable with a value decides. "de_AT.UTF-8" is cut to "de", and so is a `LANGUAGE`
  // list such as "de:en".
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = value;
    const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
    // "C.UTF-8" has already been cut to "C" here, so it also means English.
    return language == "C" || language == "POSIX" ? "en" : language;
  }
  return "en";
}

void SimulateReachability(std::optional<Reachability> reachability) {
  state.simulatedReachability = reachability;
}

Reachability NetworkReachability() {
  if (state.simulatedReachability) return *state.simulatedReachability;
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return Reachability::None;
  Reachability best = Reachability::None;
  for (const ifaddrs* link = links; link; link = link->ifa_next) {
    // `std::max` compares the enumerators' values, so their order in `Reachability` decides which
    // link wins.
    best = std::max(best, ReachabilityThrough(*link));
  }
  freeifaddrs(links);
  return best;
}

void OpenUrl(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Warning("Not opening '{}': it is no web or mail address.", url);
  } else if (state.options.headless) {
    // Without a display the address is only recorded. `simulatedNoOpener` has an effect in this
    // branch alone.
    state.openedUrls.push_back(url);
    if (state.simulatedNoOpener) ReportCannotOpen(url);
  } else {
    SpawnOpener(url);
  }
}

const std::vector<std::string>& OpenedUrls() {
  return state.openedUrls;
}

void SimulateNoOpener(bool missing) {
  state.simulatedNoOpener = missing;
}

void ReleaseFreeMemory() {
#ifdef __GLIBC__
  // Hands free heap pages back to the system. The call exists only in glibc, so elsewhere this
  // function does nothing.
  malloc_trim(0);
#endif
}

void Vibrate(int milliseconds) {
  // Only adds to a total, which `Configure` sets back to 0.
  state.vibratedMilliseconds += milliseconds;
}

int VibratedMilliseconds() {
  return state.vibratedMilliseconds;
}

}  // namespace engine::Device
