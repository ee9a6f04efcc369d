/*
 * Replaces the {{...}} placeholders in a text with values, mixed colours or other drawings. Expand
 * copies the plain text and hands each placeholder to Evaluate, which first expands what is nested
 * inside, then splits the result into words and picks Lookup, Include or Mix by them. Parameters
 * and parts go back through Expand, with a depth that grows at each placeholder level and ends
 * endless recursion. Parts are read from disk once and kept in the object.
 */
#include "packer/svg_template.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace packer {
namespace {

constexpr int MAX_DEPTH = 32;
constexpr size_t NONE = std::string_view::npos;

[[noreturn]] void Fail(const Snippet& place, std::string_view what) {
  throw Mistake(place.file, place.line, what);
}

/// The position of the "}}" that closes the "{{" at `open`.
size_t FindClose(std::string_view text, size_t open) {
  // In "{{a {{b}} c}}" the count goes 1, 2, 1, 0 and the result is 11. Stepping over both braces
  // of a pair keeps "{{{" from counting twice.
  int nesting = 0;
  for (size_t at = open; at + 1 < text.size(); ++at) {
    const std::string_view pair = text.substr(at, 2);
    if (pair == "}}" && --nesting == 0) return at;
    if (pair == "{{") ++nesting;
    if (pair == "{{" || pair == "}}") ++at;
  }
  return NONE;
}

std::optional<unsigned> ParseColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != NONE)
    return {};
  return std::stoul(text.substr(1), nullptr, 16);
}

}  // namespace

SvgTemplate::SvgTemplate(fs::path partsFolder, Parameters theme)
    : partsFolder(std::move(partsFolder)), theme(std::move(theme)) {}

std::string SvgTemplate::Expand(const Snippet& snippet, const Parameters& parameters, int depth) {
  if (depth > MAX_DEPTH) Fail(snippet, "a parameter or part refers to itself");
  const std::string_view text = snippet.text;
  std::string result;
  Snippet placeholder{"", snippet.file, snippet.line};
  size_t done = 0;
  for (size_t open = text.find("{{"); open != NONE; open = text.find("{{", done)) {
    const std::string_view plain = text.substr(done, open - done);
    placeholder.line +=
        static_cast<int>(std::ranges::count(placeholder.text, '\n') + std::ranges::count(plain, '\n'));
    const size_t close = FindClose(text, open);
    if (close == NONE) Fail(placeholder, "'{{' is never closed");
    placeholder.text = text.substr(open + 2, close - open - 2);
    result += plain;
    result += Evaluate(placeholder, parameters, depth + 1);
    done = close + 2;
  }
  return result.append(text.substr(done));
}

std::string SvgTemplate::Evaluate(const Snippet& placeholder, const Parameters& parameters, int depth) {
  // Inner placeholders come first, so "{{> icon fill={{fill}}}}" passes on the caller's value
  // rather than a parameter that refers to itself.
  std::istringstream stream(Expand(placeholder, parameters, depth));
  const Words words{std::istream_iterator<std::string>(stream), {}};
  if (words.size() == 1) return Lookup(words[0], placeholder, parameters, depth);
  // The ">" must stand apart: "{{>icon}}" is one word and is looked up as a name.
  if (words.size() >= 2 && words[0] == ">") return Include(words, placeholder, parameters, depth);
  if (words.size() == 4 && words[0] == "mix") return Mix(words, placeholder, parameters, depth);
  Fail(placeholder, "cannot make sense of '{{" + placeholder.text + "}}'");
}

std::string SvgTemplate::Lookup(const std::string& name, const Snippet& place, const Parameters& parameters,
                                int depth) {
  // A parameter hides a theme value of the same name. Its text is expanded again, while the
  // theme's is returned as it stands.
  if (const auto found = parameters.find(name); found != parameters.end())
    return Expand(found->second, parameters, depth);
  if (const auto found = theme.find(name); found != theme.end()) return found->second.text;
  Fail(place, "'" + name + "' is neither a parameter nor a value of the theme");
}

// `parameters` is a copy, so the part sees the caller's parameters plus its own extras, and the
// caller's stay unchanged.
std::string SvgTemplate::Include(const Words& words, const Snippet& place, Parameters parameters, int depth) {
  for (size_t index = 2; index < words.size(); ++index) {
    const size_t equals = words[index].find('=');
    if (equals == NONE) Fail(place, "expected name=value, not '" + words[index] + "'");
    parameters[words[index].substr(0, equals)] = {words[index].substr(equals + 1), place.file, place.line};
  }
  const std::string& name = words[1];
  if (!parts.contains(name)) {
    const fs::path file = partsFolder / (name + ".svg");
    if (!fs::is_regular_file(file)) Fail(place, "there is no part " + file.string());
    parts[name] = {ReadFile(file), file};
  }
  // Nested parts may add to the map during this call; std::map keeps references to its elements
  // valid.
  return Expand(parts[name], parameters, depth);
}

std::string SvgTemplate::Mix(const Words& words, const Snippet& place, const Parameters& parameters,
                             int depth) {
  const auto colour = [&](const std::string& word) {
    const auto parsed = ParseColour(word.starts_with('#') ? word : Lookup(word, place, parameters, depth));
    if (!parsed) Fail(place, "'" + word + "' is not a colour of the form #rrggbb");
    return *parsed;
  };
  const unsigned from = colour(words[1]);
  const unsigned to = colour(words[2]);
  double share = 0;
  if (!(std::istringstream(words[3]) >> share) || share < 0 || share > 1)
    Fail(place, "mix needs a share from 0 to 1");
  // Mixing #000000 and #ffffff at 0.25 gives 63.75 a channel, rounded to 64, hence #404040.
  const auto channel = [&](int shift) {
    return std::lround(std::lerp(from >> shift & 255, to >> shift & 255, share));
  };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(16), channel(8), channel(0));
}

}  // namespace packer
