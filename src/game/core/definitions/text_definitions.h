#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/record.h"

namespace game {

/// One text as the server sends it.
struct DefinitionLanguages {
  std::string language;
  std::string text_key;
  std::string text;
  RECORD(language, text_key, text)
};

/// One text of a stored language.
struct DefinitionLanguage {
  std::string id_text;
  std::string text;
  RECORD(id_text, text)
};

/// The stored texts, by language code.
using LanguageTexts = engine::OrderedMap<std::string, std::vector<DefinitionLanguage>>;

}  // namespace game
