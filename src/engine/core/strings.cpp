/*
 * Small text helpers. `Trim` and `Split` return views into the caller's text, so that text must
 * outlive their results.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace engine {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Changes only A to Z, so the result does not depend on the locale.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // The rest after the last separator, even if empty: "a,,b" gives "a", "" and "b", and empty text
  // gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever. Replacements are not searched again: "aaa" with "aa" made
  // "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace engine
