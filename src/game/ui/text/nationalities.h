#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

struct Language {
  /// Two letters.
  std::string code;
  Sprite flag;
  std::string languageName;
  RECORD(code, flag, languageName)
};

struct NationalityData {
  /// Three letters.
  std::string nationalityNameShortcut;
  /// The code of a `Language`.
  std::string language = "en";
  std::string nationalityName;
  Sprite nationalityFlag;
  bool actualCountry = true;
  RECORD(nationalityNameShortcut, language, nationalityName, nationalityFlag, actualCountry)
};

namespace Languages {

/// The languages on offer, by code.
const std::vector<Language>& GetSortedLanguagesList();
/// An unknown code gives a warning and the first language.
const Language& GetByCode(std::string_view code);

}  // namespace Languages

namespace Nationalities {

const std::vector<NationalityData>& All();
/// An unknown code gives a warning and the first nationality.
const NationalityData& GetByCode(std::string_view countryCode);
/// The country's name in the player's language, or as the list has it.
std::string CountryName(const NationalityData& nationality);

}  // namespace Nationalities

namespace LanguageHelper {

/// The code of the nationality that goes with the system's language.
std::string Get2LetterISO3CodeFromSystemLanguage();

}  // namespace LanguageHelper

}  // namespace game
