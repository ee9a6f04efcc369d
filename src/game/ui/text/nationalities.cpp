/*
 * Loads the languages and the nationalities from their registry files on first use, keeps both
 * lists for the rest of the run, and finds entries in them by code. A nationality's display name
 * goes through the translations, and the system's language is mapped to a nationality code through
 * a fixed table.
 */
#include "game/ui/text/nationalities.h"

#include "engine/data/read.h"
#include "engine/io/device.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

// A linear search through a pointer to the member that holds the code; the first match wins. The
// result refers into `entries`, so that list must outlive it, as the static lists here do. On an
// empty list `at` throws.
template <class Entry>
const Entry& FindOrFirst(const std::vector<Entry>& entries, std::string Entry::* codeOf,
                         std::string_view code, std::string_view kind) {
  const auto entry = std::ranges::find(entries, code, codeOf);
  if (entry != entries.end()) return *entry;
  Log::Warning("Could not find {} with code {}", kind, code);
  return entries.at(0);
}

}  // namespace

const std::vector<Language>& Languages::GetSortedLanguagesList() {
  static const auto languages = [] {
    auto list = ReadAs<std::vector<Language>>(LoadThemed("registries/languages.yaml"));
    // Languages with the same code keep their order from the file. The fallback for an unknown
    // code is therefore the lowest code, not the file's first entry.
    std::ranges::stable_sort(list, {}, &Language::code);
    return list;
  }();
  return languages;
}

const Language& Languages::GetByCode(std::string_view code) {
  return FindOrFirst(GetSortedLanguagesList(), &Language::code, code, "language");
}

const std::vector<NationalityData>& Nationalities::All() {
  // Left in the order of the file, so the file's first entry is the fallback.
  static const auto nationalities =
      ReadAs<std::vector<NationalityData>>(LoadThemed("registries/nationalities.yaml"));
  return nationalities;
}

const NationalityData& Nationalities::GetByCode(std::string_view countryCode) {
  return FindOrFirst(All(), &NationalityData::nationalityNameShortcut, countryCode, "nationality data");
}

std::string Nationalities::CountryName(const NationalityData& nationality) {
  // "FRA" is looked up as "CountryFRA". The list's own name goes along as the default, for when
  // there is no translation.
  return Translate("Country" + nationality.nationalityNameShortcut, {}, {}, nationality.nationalityName);
}

// Takes a two-letter language code to a three-letter country code, as "sv" to "SWE". The match is
// exact, and whatever is not in the table gives "GBR".
std::string LanguageHelper::Get2LetterISO3CodeFromSystemLanguage() {
  // Every language names a country of the list, so that it finds its flag and language; a language that
  // is spoken in several countries names the one where most of its speakers live.
  static const std::map<std::string, std::string> CODES{
      {"af", "ZAF"}, {"ar", "EGY"}, {"eu", "BAQ"}, {"be", "BLR"}, {"bg", "BGR"}, {"ca", "CAT"}, {"zh", "CHN"},
      {"cs", "CZE"}, {"da", "DNK"}, {"nl", "NLD"}, {"en", "GBR"}, {"et", "EST"}, {"fo", "FRO"}, {"fi", "FIN"},
      {"fr", "FRA"}, {"de", "DEU"}, {"el", "GRC"}, {"he", "ISR"}, {"hu", "HUN"}, {"is", "ISL"}, {"id", "IDN"},
      {"it", "ITA"}, {"ja", "JPN"}, {"ko", "KOR"}, {"lv", "LVA"}, {"lt", "LTU"}, {"no", "NOR"}, {"nb", "NOR"},
      {"nn", "NOR"}, {"pl", "POL"}, {"pt", "PRT"}, {"ro", "ROU"}, {"ru", "RUS"}, {"hr", "HRV"}, {"sr", "SRB"},
      {"bs", "BIH"}, {"sk", "SVK"}, {"sl", "SVN"}, {"es", "ESP"}, {"sv", "SWE"}, {"th", "THA"}, {"tr", "TUR"},
      {"uk", "UKR"}, {"vi", "VNM"}};
  const auto code = CODES.find(Device::SystemLanguage());
  return code == CODES.end() ? "GBR" : code->second;
}

}  // namespace game
