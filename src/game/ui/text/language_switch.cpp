/*
 * Switches the language by comparing hashes, downloading the texts if needed and putting the
 * resulting dictionary into use. Downloaded texts go through storage: they are saved with their
 * hash and then read back, so a cancelled download falls back on what was stored before. Switches
 * may overlap, and only the latest one sets the dictionary.
 */
#include "game/core/app_info.h"
#include "game/core/data_manipulator.h"
#include "game/core/definitions/config_definition.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/ui_shop_screen.h"
#include "game/ui/text/localisator.h"

namespace game::Localisator {
namespace {

using DataManipulator::Storage;
using LanguageHashes = OrderedMap<std::string, std::string>;

// Tells this caller apart in the configuration query's error log.
constexpr int CONFIG_CONTEXT = 2;

// For "de" this is "definition_texts_de", which names both the configuration section and the app
// info entry that holds its hash.
std::string SectionOf(const std::string& languageCode) {
  return "definition_texts_" + languageCode;
}

// The files are read only now, because another switch may have written them during the download.
void StoreLanguage(const std::string& languageCode, const std::vector<DefinitionLanguages>& rows,
                   const std::string& hash) {
  auto allLanguages =
      DataManipulator::Load<LanguageTexts>(Storage::DEFINITIONLANGUAGEMAP).value_or(LanguageTexts{});
  std::vector<DefinitionLanguage>& texts = allLanguages[languageCode];
  // The new rows replace the old ones entirely, so keys that are no longer delivered disappear,
  // while other languages stay as they are.
  texts.clear();
  for (const DefinitionLanguages& row : rows) texts.push_back({row.text_key, row.text});
  // Saved before the hash: if the second save does not happen, the old hash leads to another
  // download instead of marking outdated texts as current.
  DataManipulator::Save(allLanguages, Storage::DEFINITIONLANGUAGEMAP);

  if (hash.empty()) return;
  auto hashes = DataManipulator::Load<LanguageHashes>(Storage::LANGUAGEHASHES).value_or(LanguageHashes{});
  hashes[languageCode] = hash;
  DataManipulator::Save(hashes, Storage::LANGUAGEHASHES);
}

Task<> DownloadLanguage(std::string languageCode, std::string hash) try {
  const ConfigDefinition config =
      co_await ServerApi::GetConfigsAsync({SectionOf(languageCode)}, CONFIG_CONTEXT);
  // Without the section in the answer nothing is stored, and the hash stays as it was too.
  if (config.definition_texts) StoreLanguage(languageCode, *config.definition_texts, hash);
} catch (const RequestCanceledException&) {
  LogCanceled("DownloadLanguage");
}

Task<std::optional<Dictionary>> CheckAndDownloadLanguageAsync(std::string languageCode,
                                                              std::string languageHash) {
  if (languageCode.empty()) languageCode = FALLBACK_LANG;
  const LanguageHash latest = co_await HasHashChanged(languageCode, languageHash);
  // An unchanged hash is not enough: if no texts are stored for the language, they are downloaded
  // all the same.
  if (auto stored = latest.changed ? std::nullopt : GetLangDictionary(languageCode)) co_return stored;
  co_await DownloadLanguage(languageCode, latest.hash);
  co_return GetLangDictionary(languageCode);
}

}  // namespace

Task<LanguageHash> HasHashChanged(std::string languageCode, std::string newLanguageHash) try {
  if (newLanguageHash.empty()) {
    const std::vector<AppInfo> rows = co_await ServerApi::GetAppInfoAsync(SectionOf(languageCode));
    if (!rows.empty()) newLanguageHash = rows.front().value;
  }
  const auto hashes = DataManipulator::Load<LanguageHashes>(Storage::LANGUAGEHASHES);
  // With no hashes stored yet, a known hash counts as changed. An unknown one does not, so that
  // stored texts are used if there are some.
  if (!hashes) co_return {!newLanguageHash.empty(), newLanguageHash};
  const std::string* stored = hashes->Find(languageCode);
  co_return {!stored || *stored != newLanguageHash, newLanguageHash};
} catch (const RequestCanceledException&) {
  LogCanceled("Localizator.HasHashChanged");
  co_return {};
}

Task<> ChangeLanguageAsync(std::string languageCode, std::string languageHash) {
  static int latestSwitch = 0;
  // Taken before the wait. If a second switch starts during the first, the first holds 1 while the
  // latest is 2, so its texts are stored when they come but not put into use.
  const int thisSwitch = ++latestSwitch;
  UIShopScreen::forceRefresh = true;
  auto texts = co_await CheckAndDownloadLanguageAsync(languageCode, languageHash);
  if (thisSwitch == latestSwitch) UseDictionary(std::move(texts));
}

}  // namespace game::Localisator
