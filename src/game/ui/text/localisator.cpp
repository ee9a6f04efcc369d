/*
 * Turns text keys into the texts to display, using dictionaries kept in memory for the whole
 * program. Translate looks in the current language, then in the fallback language, then takes the
 * caller's default, and fills in tags before links. UseDictionary and UseStoredLanguage replace
 * the current dictionary first and raise the change event afterwards, so listeners that translate
 * again get the new texts.
 */
#include "game/ui/text/localisator.h"

#include "engine/core/strings.h"
#include "game/core/data_manipulator.h"
#include "game/core/definitions/text_definitions.h"

namespace game::Localisator {
namespace {

std::optional<Dictionary> dictionary;
std::optional<Dictionary> fallbackDictionary;
// Also true after UseDictionary was given no texts; Translate then works from the fallback
// language.
bool languageLoaded = false;

const std::string* FindText(const std::optional<Dictionary>& texts, const std::string& key) {
  if (!texts) return nullptr;
  const auto text = texts->find(key);
  // Points into the dictionary, so it holds only until that is replaced.
  return text == texts->end() ? nullptr : &text->second;
}

const std::string* GetMissingText(const std::string& key) {
  Log::Info("Language dictionary does not contain key: {}", key);
  // Read from storage at the first miss and then kept. If the fallback language is not stored, the
  // next miss tries again.
  if (!fallbackDictionary) fallbackDictionary = GetLangDictionary(FALLBACK_LANG);
  return FindText(fallbackDictionary, key);
}

}  // namespace

std::string Translate(const std::string& key, const TagPairs& tagPairs, const LinkPairs& linkPairs,
                      std::string_view defaultText) {
  // A caller's own default is filled as its text would be, so that "Version: %s" shows the version.
  const auto fill = [&](std::string text) {
    return SubstituteLinks(SubstituteTags(std::move(text), tagPairs), linkPairs);
  };
  if (!languageLoaded) {
    Log::Info("Language dictionary does not contain key: {}", key);
    // Before a language is loaded the general placeholders give an empty text, and only a caller's
    // own default is shown.
    return defaultText == MISSING_TEXT || defaultText == MISSING_LABEL ? "" : fill(std::string(defaultText));
  }
  const std::string* stored = FindText(dictionary, key);
  if (!stored) stored = GetMissingText(key);
  if (!stored) return fill(std::string(defaultText));
  // Stored texts write a line break as a backslash with an n, or as {br}.
  return fill(ReplaceAll(ReplaceAll(*stored, "\\n", "\n"), "{br}", "\n"));
}

std::string SubstituteTags(std::string input, const TagPairs& tagPairs) {
  // Searched in place of `input`, with the values blanked out: a player may well be called "{time}".
  std::string searchable = input;
  for (const auto& [key, value] : tagPairs) {
    // Each pair fills one place, the first that is still open.
    const size_t at = searchable.find(key);
    if (at == std::string::npos) continue;
    input.replace(at, key.size(), value);
    // The blank is as long as the value, which keeps positions in both strings in step: a
    // three-letter key replaced by "Anna" becomes four characters in each.
    searchable.replace(at, key.size(), value.size(), '\0');
  }
  return input;
}

std::string SubstituteLinks(std::string input, const LinkPairs& linkPairs) {
  constexpr std::string_view LINK_END = "{/link}";
  for (const auto& [key, target] : linkPairs) {
    for (size_t start = input.find(key); start != std::string::npos; start = input.find(key, start)) {
      const size_t label = start + key.size();
      const size_t end = input.find(LINK_END, label);
      // An opening key without an end mark stays in the text as it is.
      if (end == std::string::npos) break;
      const std::string link =
          fmt::format("<link=\"{}\"><u>{}</u></link>", target, input.substr(label, end - label));
      // For "{link}Terms{/link}" with the key "{link}", the label starts at 6 and ends at 11, and
      // all 18 characters are replaced.
      input.replace(start, end + LINK_END.size() - start, link);
      // Continues behind the new link, so a key inside its target or label is not replaced again
      // and the loop comes to an end.
      start += link.size();
    }
  }
  return input;
}

std::optional<Dictionary> GetLangDictionary(const std::string& languageCode) {
  const auto allLanguages =
      DataManipulator::Load<LanguageTexts>(DataManipulator::Storage::DEFINITIONLANGUAGEMAP);
  const std::vector<DefinitionLanguage>* rows = allLanguages ? allLanguages->Find(languageCode) : nullptr;
  if (!rows) return std::nullopt;
  Dictionary texts;
  // If a key occurs twice, the first row wins.
  for (const DefinitionLanguage& row : *rows) texts.try_emplace(row.id_text, row.text);
  return texts;
}

void UseDictionary(std::optional<Dictionary> texts) {
  dictionary = std::move(texts);
  languageLoaded = true;
  if (dictionary) OnLanguageChange.Raise();
}

void UseStoredLanguage(const std::string& languageCode) {
  dictionary = GetLangDictionary(languageCode);
  // Unlike UseDictionary, a language that is not stored leaves the state as not loaded.
  languageLoaded = dictionary.has_value();
  if (dictionary) OnLanguageChange.Raise();
}

}  // namespace game::Localisator
