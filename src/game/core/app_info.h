#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/record.h"

namespace game {

/// One of the named values that the server publishes to everyone: a switch, a version or a table's hash.
struct AppInfo {
  std::string name;
  std::string value;
  RECORD(name, value)
};

namespace ServerApi {

/// The rows of that name; the empty name fetches all. An answer with errors gives no rows.
engine::Task<std::vector<AppInfo>> GetAppInfoAsync(std::string name);

}  // namespace ServerApi

namespace AppInfoManager {

/// True from the end of the first `GetDefinitionData` for the rest of the process.
inline bool definitionsDownloaded = false;
inline bool isSpecialChampionhip = false;

/// The notice for the maintenance screen; empty when the server is open.
std::string IsUnderMaintenance(std::span<const AppInfo> rows);

void SetChampionship(std::span<const AppInfo> rows);

/// Fetches the definition tables whose hashes have changed, then switches to the selected language.
engine::Task<> GetDefinitionData(std::vector<AppInfo> rows);

}  // namespace AppInfoManager
}  // namespace game
