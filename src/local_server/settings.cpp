#include "local_server/settings.h"

#include <set>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "local_server/core/data_files.h"

namespace local_server {
namespace {

void ForEachSetting(auto& settings, auto visit) {
  visit("maintenance", settings.maintenance);
  visit("app_version", settings.appVersion);
  visit("reset_app_data", settings.resetAppData);
  visit("championship", settings.championship);
  visit("country", settings.country);
  visit("welcome_message", settings.welcomeMessage);
  visit("developer_tools", settings.developerTools);
  visit("store_key", settings.storeKey);
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : path(std::move(path)) {
  if (this->path.empty()) return;
  std::error_code missing;
  const bool hadCopy = std::filesystem::exists(std::filesystem::symlink_status(CopyOf(this->path), missing));
  const std::optional<Settings> copied = ReadCopy();
  if (std::filesystem::exists(std::filesystem::symlink_status(this->path, missing)))
    LoadOrRestore(hadCopy, copied);
  ReportRecovery(this->path, recovery);
  if (!std::filesystem::exists(this->path)) Save(settings);
  KeepCopy();
}

SettingsFile::~SettingsFile() {
  if (path.empty()) return;
  try {
    Load();
    KeepCopy();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "No copy of the settings was made at the exit: {}\n", failure.what());
  }
}

/// Nothing if there is no copy, or one that cannot be read, which is moved aside before a new one is made.
std::optional<Settings> SettingsFile::ReadCopy() const {
  const std::filesystem::path copy = CopyOf(path);
  std::error_code missing;
  const std::filesystem::file_status status = std::filesystem::symlink_status(copy, missing);
  if (!std::filesystem::exists(status)) return std::nullopt;
  try {
    if (std::filesystem::is_regular_file(status)) return Read(copy);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
  }
  MoveAside(copy);
  return std::nullopt;
}

/// A file that cannot be read gives way to the copy of the last clean start or exit, or else to the defaults.
void SettingsFile::LoadOrRestore(bool hadCopy, const std::optional<Settings>& copied) {
  try {
    return Load();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
  }
  MoveAside(path);
  if (!copied) {
    recovery = hadCopy ? Recovery::CopyDamaged : Recovery::Lost;
    return;
  }
  PutInPlace(CopyOf(path), path);
  Load();
  recovery = Recovery::Restored;
}

void SettingsFile::KeepCopy() const {
  WritePrivately(CopyOf(path), ReadPlainFile(path));
}

const Settings& SettingsFile::Current() {
  std::error_code missing;
  if (std::filesystem::last_write_time(path, missing) == lastWrite || missing) return settings;
  try {
    Load();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "Keeping the previous settings. {}\n", failure.what());
  }
  return settings;
}

void SettingsFile::Save(const Settings& changed) {
  settings = changed;
  if (path.empty()) return;
  YAML::Node file;
  ForEachSetting(settings, [&](const char* key, const auto& value) { file[key] = value; });
  std::ostringstream text;
  text << file << '\n';
  WritePrivately(path, text.str());
  lastWrite = std::filesystem::last_write_time(path);
}

void SettingsFile::Load() {
  lastWrite = std::filesystem::last_write_time(path);
  settings = Read(path);
}

Settings SettingsFile::Read(const std::filesystem::path& file) {
  try {
    const YAML::Node yaml = YAML::Load(ReadPlainFile(file));
    // An empty file is one that a start cut short, not a choice of all the defaults.
    if (!yaml.IsMap()) throw std::runtime_error(file.string() + " holds no settings");
    Settings loaded;
    std::set<std::string> known;
    ForEachSetting(loaded, [&]<class Value>(const char* key, Value& value) {
      known.insert(key);
      if (yaml[key] && !yaml[key].IsNull()) value = yaml[key].as<Value>();
    });
    // Bytes written over a line leave a name that is no setting, and the setting that stood there would
    // silently fall back to its default.
    for (const auto& entry : yaml) {
      if (!entry.first.IsScalar() || !known.contains(entry.first.Scalar()))
        throw std::runtime_error(file.string() + " holds a line that is no setting");
    }
    return loaded;
  } catch (const YAML::Exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
  }
}

}  // namespace local_server
