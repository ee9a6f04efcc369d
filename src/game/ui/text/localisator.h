#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Placeholders such as "%s" or "{username}", each with the text that takes its place.
using TagPairs = std::vector<std::pair<std::string, std::string>>;
/// Opening markers such as "{link1}", each with the target of the link that runs from there to "{/link}".
using LinkPairs = TagPairs;

/// The texts of the player's language. They come from the server and are kept on the device.
namespace Localisator {

inline constexpr std::string_view MISSING_TEXT = "!--MISSING--!";
/// What a translated label shows for a key that no language has.
inline constexpr std::string_view MISSING_LABEL = "MISSING";
inline const std::string FALLBACK_LANG = "en";

using Dictionary = std::unordered_map<std::string, std::string>;

/// Raised once another language's texts are in use.
inline Event<> OnLanguageChange;

/// The key's text in the active language, else in English, else `defaultText`, with the tags and links filled
/// in. Until a language is in use, it is `defaultText` when the caller gave one of its own, and otherwise
/// nothing: neither a placeholder nor another language may reach the screen.
std::string Translate(const std::string& key, const TagPairs& tagPairs = {}, const LinkPairs& linkPairs = {},
                      std::string_view defaultText = MISSING_TEXT);

/// Each pair fills the first occurrence of its placeholder. What it puts in is never searched again.
std::string SubstituteTags(std::string input, const TagPairs& tagPairs);
std::string SubstituteLinks(std::string input, const LinkPairs& linkPairs);

/// The stored texts of a language, if it has any.
std::optional<Dictionary> GetLangDictionary(const std::string& languageCode);
/// Makes `texts` the active language, and tells the listeners unless there are none. From then on a key
/// that it lacks falls back to English.
void UseDictionary(std::optional<Dictionary> texts);
/// For what is drawn before the server's texts have been checked: the stored texts of the language, if any.
void UseStoredLanguage(const std::string& languageCode);

struct LanguageHash {
  bool changed = false;
  std::string hash;
};

/// Compares the hash with the one stored with the language. An empty hash is first asked of the server.
Task<LanguageHash> HasHashChanged(std::string languageCode, std::string newLanguageHash);

/// Switches language, fetching its texts when they are missing or stale. Of overlapping switches the one
/// asked for last wins.
Task<> ChangeLanguageAsync(std::string languageCode, std::string languageHash = "");

}  // namespace Localisator

using Localisator::Translate;

}  // namespace game
