#include "game/core/app_info.h"

#include "engine/core/strings.h"
#include "game/core/data_holder.h"
#include "game/core/definitions/config_definition.h"
#include "game/core/definitions/definition_tables.h"
#include "game/core/profile/profile.h"
#include "game/prelude.h"
#include "game/server/server_api.h"
#include "game/ui/text/localisator.h"

namespace game {

Task<std::vector<AppInfo>> ServerApi::GetAppInfoAsync(std::string name) {
  const QuerySubSection appInfo{"appInfo", {{"name", name}}, {"name", "value"}};
  co_return ReadList<AppInfo>(co_await MakeRequestAsync(Query(appInfo)), "appInfo");
}

namespace AppInfoManager {
namespace {

constexpr std::string_view MAINTENANCE = "maintenance";
constexpr int CONFIG_CONTEXT = 1;

const AppInfo* FindIgnoringCase(std::span<const AppInfo> rows, std::string_view name) {
  const auto row =
      std::ranges::find_if(rows, [&](const AppInfo& each) { return EqualsIgnoringCase(each.name, name); });
  return row == rows.end() ? nullptr : &*row;
}

/// Fetches and stores the sections whose hash differs from the stored one.
Task<> RefreshSections(DataHolder::AppInfoMap fresh) {
  // A refused list of sections reads as an empty one, which on the first start would leave every table out.
  if (DataHolder::appInfo().empty() && fresh.empty())
    throw std::runtime_error("The list of tables could not be fetched");
  std::vector<std::string> changed;
  for (const auto& [name, hash] : fresh) {
    const std::string* stored = DataHolder::appInfo().Find(name);
    if (!stored || *stored != hash) changed.push_back(name);
  }
  if (changed.empty()) co_return;

  const ConfigDefinition config = co_await ServerApi::GetConfigsAsync(changed, CONFIG_CONTEXT);
  // With no tables stored yet the game cannot be played, and start-up must offer to try again. Later, a
  // table that did not come is asked for at the next start.
  if (DataHolder::appInfo().empty()) {
    for (const std::string& name : changed) {
      if (config.Lacks(name))
        throw std::runtime_error(fmt::format("The table {} could not be fetched", name));
    }
  }
  if (!config.ParseDataToMaps()) co_return;
  // A section that did not arrive keeps no hash, so the next start asks for it again.
  for (const std::string& name : changed) {
    if (config.Lacks(name)) fresh.erase(name);
  }
  DataHolder::SetAppInfo(std::move(fresh));
}

}  // namespace

std::string IsUnderMaintenance(std::span<const AppInfo> rows) {
  const AppInfo* row = FindIgnoringCase(rows, MAINTENANCE);
  return row ? row->value : "";
}

void SetChampionship(std::span<const AppInfo> rows) {
  if (const AppInfo* row = FindIgnoringCase(rows, "championship")) {
    isSpecialChampionhip = EqualsIgnoringCase(Trim(row->value), "true");
  }
}

Task<> GetDefinitionData(std::vector<AppInfo> rows) try {
  const std::string language = DataHolder::selectedLanguage();
  const std::string textsRow = fmt::format("{}_{}", DefinitionTables::TEXTS, language);
  std::string languageHash;
  DataHolder::AppInfoMap fresh;
  for (const AppInfo& row : rows) {
    if (row.name.starts_with(DefinitionTables::TEXTS)) {
      if (row.name != textsRow || !(co_await Localisator::HasHashChanged(language, row.value)).changed)
        continue;
      languageHash = row.value;
    }
    if (row.name == "myCountry") {
      Profile::Country = row.value;
    } else if (!row.value.empty()) {
      fresh[row.name] = row.value;
    }
  }
  co_await RefreshSections(std::move(fresh));

  Profile::Language = language;
  co_await Localisator::ChangeLanguageAsync(language, languageHash);
  definitionsDownloaded = true;
} catch (const RequestCanceledException&) {
  LogCanceled("GetDefinitionData");
}

}  // namespace AppInfoManager
}  // namespace game
