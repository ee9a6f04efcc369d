#include "local_server/settings.h"

#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/io/file.h"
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
  if (std::filesystem::exists(std::filesystem::symlink_status(this->path, missing))) LoadOrRestore();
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

/// A file that cannot be read gives way to the copy of the last clean start or exit, or else to the defaults.
void SettingsFile::LoadOrRestore() {
  try {
    return Load();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
  }
  MoveAside(path);
  const std::filesystem::path copy = CopyOf(path);
  std::error_code missing;
  if (!std::filesystem::exists(std::filesystem::symlink_status(copy, missing))) {
    recovery = Recovery::Lost;
    return;
  }
  try {
    PutInPlace(copy, path);
    Load();
    recovery = Recovery::Restored;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    std::filesystem::remove(path, missing);
    settings = {};
    recovery = Recovery::CopyDamaged;
  }
}

void SettingsFile::KeepCopy() const {
  WritePrivately(CopyOf(path), engine::File::Read(path));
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
  try {
    const YAML::Node file = YAML::LoadFile(path.string());
    // An empty file is one that a start cut short, not a choice of all the defaults.
    if (!file.IsMap()) throw std::runtime_error(path.string() + " holds no settings");
    Settings loaded;
    ForEachSetting(loaded, [&]<class Value>(const char* key, Value& value) {
      if (file[key] && !file[key].IsNull()) value = file[key].as<Value>();
    });
    settings = loaded;
  } catch (const YAML::Exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), failure.what()));
  }
}

}  // namespace local_server
