#include "local_server/settings.h"

#include <fstream>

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
  if (std::filesystem::exists(this->path)) LoadOrRestore();
  if (!std::filesystem::exists(this->path)) Save({});
  std::filesystem::copy_file(this->path, CopyOf(this->path),
                             std::filesystem::copy_options::overwrite_existing);
}

/// A file that cannot be read gives way to the copy of the last clean start, or else to the defaults.
void SettingsFile::LoadOrRestore() {
  for (bool restored = false;; restored = true) {
    try {
      return Load();
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}\n", failure.what());
    }
    if (restored || RestoreCopy(path) == Recovery::Lost) break;
  }
  std::filesystem::remove(path);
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
  if (!(std::ofstream(path) << file << std::endl)) throw std::runtime_error("Cannot write " + path.string());
  lastWrite = std::filesystem::last_write_time(path);
}

void SettingsFile::Load() {
  lastWrite = std::filesystem::last_write_time(path);
  try {
    const YAML::Node file = YAML::LoadFile(path.string());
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
