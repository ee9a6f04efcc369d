#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

/// The machine that the game runs on.
namespace engine::Device {

struct Options {
  /// The application's private folder.
  std::filesystem::path dataFolder;
  /// Nobody is watching: addresses are recorded, not opened.
  bool headless = true;
  /// Overrides the user's language when not empty.
  std::string language;
};

struct Description {
  std::string model;
  std::string name;
  std::string operatingSystem;
  int memoryMegabytes = 0;
  int processorCount = 0;
  int processorMegahertz = 0;
  std::string graphicsName;
};

enum class Reachability { None, MobileData, LocalNetwork };

/// Call once at launch, before anything is stored.
void Configure(Options options);

/// The application's private folder, which outlives the process.
const std::filesystem::path& PersistentDataPath();

/// Random, the same at every launch and readable by the user alone. It is a credential: never log it.
std::string UniqueIdentifier();

Description Describe();

/// For the renderer, which alone knows the name of its graphics device.
void SetGraphicsName(std::string name);

/// The user's language as a lower-case ISO 639 code such as "de"; "en" when none is set.
std::string SystemLanguage();
/// Whether the language was asked for when the program started, rather than read from the system.
bool LanguageIsOverridden();

Reachability NetworkReachability();
/// For tests: what `NetworkReachability` answers in place of the machine's links, until given none.
void SimulateReachability(std::optional<Reachability> reachability);

/// Shows a web or mail address in the user's own program. Any other kind of address is refused and logged.
void OpenUrl(const std::string& url);
/// Raised on the main thread with an address that `OpenUrl` found no program to show, so that the user can be
/// told and given the address.
inline Event<std::string> OnCannotOpen;

/// What `OpenUrl` was asked for while headless.
const std::vector<std::string>& OpenedUrls();
/// For tests: whether a headless `OpenUrl` finds no program to show an address, as on a machine without a
/// browser.
void SimulateNoOpener(bool missing);

/// Gives the pages that the allocator holds free back to the system, so that what one scene used does not
/// stay with the game. It takes a few milliseconds: call it where a frame may be long.
void ReleaseFreeMemory();

/// A desktop has no motor, so this only adds to `VibratedMilliseconds`.
void Vibrate(int milliseconds);
int VibratedMilliseconds();

}  // namespace engine::Device
