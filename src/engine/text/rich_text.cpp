/*
 * Resolves markup into a flat list of characters that each carry their whole style. The parser
 * works from the front: it takes either a complete tag, which changes the values that are open, or
 * a single character, which is stamped with the innermost open values. A tag that is refused loses
 * only its "<" to the text, and reading goes on right behind that. Literal goes the other way and
 * fences text in so that parsing gives it back unchanged.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <utility>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float LARGEST_SCALE = 10;
// Holds a picture's place in the list. Only `sprite` tells it from the same character in the text.
constexpr char32_t PICTURE_CHARACTER = U'\uFFFC';

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"black", "#000000"},  {"blue", "#4db2ff"}, {"green", "#7ddc3f"}, {"orange", "#f5a623"},
    {"purple", "#b070f0"}, {"red", "#f0453c"},  {"white", "#ffffff"}, {"yellow", "#ffe67f"}};

struct Tag {
  std::string name;
  // Points into the markup, or is empty, so a Tag must not outlive the text it was read from.
  std::string_view value;
  bool closing = false;
  /// In bytes, with the brackets.
  size_t length = 0;
};

// Strips spaces and quotes from both ends, whether or not the quotes pair up.
std::string_view Unquoted(std::string_view value) {
  const size_t first = value.find_first_not_of(" \"'");
  if (first == std::string_view::npos) return {};
  return value.substr(first, value.find_last_not_of(" \"'") - first + 1);
}

/// The tag that `markup` starts with, if it starts with something shaped like one.
std::optional<Tag> ReadTag(std::string_view markup) {
  if (!markup.starts_with('<')) return {};
  // Stopping at another "<" leaves the first one as text in "a < b <u>". It also keeps parsing
  // linear, as no search runs past the next bracket.
  const size_t end = markup.find_first_of("<>", 1);
  if (end == std::string_view::npos || markup[end] != '>') return {};

  std::string_view body = markup.substr(1, end - 1);
  Tag tag{.closing = body.starts_with('/'), .length = end + 1};
  if (tag.closing) body.remove_prefix(1);
  const size_t equals = body.find('=');
  // "<#ff0000>" has no name, so it becomes a "color" tag with the whole body as its value.
  tag.name = body.starts_with('#') ? "color" : Utf8::ToLower(body.substr(0, equals));
  if (body.starts_with('#')) tag.value = body;
  if (equals != std::string_view::npos) tag.value = Unquoted(body.substr(equals + 1));
  return tag;
}

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, code] : NAMED_COLORS) {
    if (EqualsIgnoringCase(value, name)) value = code;
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
  uint32_t rgba = 0;
  const char* end = value.data() + value.size();
  // Parsing stops at the first character that is no hex digit, so "#12345g" is refused for not
  // reaching the end.
  if (std::from_chars(value.data() + 1, end, rgba, 16).ptr != end) return {};
  // Six digits mean an opaque colour: ff8000 becomes ff8000ff.
  if (value.size() == 7) rgba = rgba << 8 | 0xff;
  return Color::FromVec4(Vec4(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff) / 255.f);
}

/// "80%", or a length in canvas units, as a multiple of `baseSize`.
std::optional<float> ReadScale(std::string_view value, float baseSize) {
  const bool percent = value.ends_with('%');
  const std::optional<float> number = ParseNumber<float>(value.substr(0, value.size() - percent));
  if (!number || !std::isfinite(*number) || *number < 0) return {};
  // "80%" gives 0.8, and "40" with a base size of 20 gives 2. "2000%" would be 20 and is cut to
  // 10. A base size below 1 counts as 1, which rules out dividing by zero.
  return std::min(*number / (percent ? 100 : std::max(baseSize, 1.f)), LARGEST_SCALE);
}

/// The values of the open tags of one kind; closing one brings back the one before.
template <class T>
class OpenTags {
 public:
  /// False when an opening tag has no usable value.
  bool Apply(const Tag& tag, std::optional<T> value) {
    // A closing tag with nothing open changes nothing but still counts as used, so it is not
    // shown.
    if (tag.closing && !values.empty()) values.pop_back();
    if (!tag.closing && value) values.push_back(*value);
    return tag.closing || value;
  }
  std::optional<T> Current() const { return values.empty() ? std::optional<T>() : values.back(); }

 private:
  std::vector<T> values;
};

class Parser {
 public:
  explicit Parser(float baseSize) : baseSize(baseSize) {}

  // Moves the result out, so a Parser is good for one call, on a temporary.
  RichText Parse(std::string_view markup) && {
    while (!markup.empty()) {
      if (const std::optional<Tag> tag = ReadTag(markup); tag && Apply(*tag)) {
        markup.remove_prefix(tag->length);
      } else {
        text.characters.push_back({.character = Utf8::TakeFirst(markup), .style = Style()});
      }
    }
    return std::move(text);
  }

 private:
  /// False when the tag is to be shown as text.
  bool Apply(const Tag& tag) {
    // Tested before `literal`, as the closing tag must be heard inside the fence. A second
    // "<noparse>" in there falls through and is shown as text.
    if (tag.name == "noparse" && (tag.closing || !literal)) {
      literal = !tag.closing;
      return true;
    }
    if (literal) return false;
    if (tag.name == "color") return colors.Apply(tag, ReadColor(tag.value));
    if (tag.name == "size") return scales.Apply(tag, ReadScale(tag.value, baseSize));
    if (tag.name == "line-height") return lineHeights.Apply(tag, ReadScale(tag.value, baseSize));
    if (tag.name == "u") return underlines.Apply(tag, true);
    if (tag.name == "link") return ApplyLink(tag);
    // The name is all that stands before the "=", hence the form with "index". A closing tag is
    // dropped without effect.
    if (tag.name == "sprite" || tag.name == "sprite index") return tag.closing || AddPicture(tag.value);
    return false;
  }

  bool ApplyLink(const Tag& tag) {
    // Runs before the link is added, while the size is still the index that the new link will get:
    // 0 for the first.
    links.Apply(tag, text.links.size());
    if (!tag.closing) text.links.emplace_back(tag.value);
    return true;
  }

  bool AddPicture(std::string_view value) {
    const std::optional<int> number = ParseNumber<int>(value);
    if (number) text.characters.push_back({PICTURE_CHARACTER, number, Style()});
    // Without a whole number the tag is shown as text.
    return number.has_value();
  }

  TextStyle Style() const {
    return {.color = colors.Current(),
            .scale = scales.Current().value_or(1),
            .lineHeight = lineHeights.Current().value_or(1),
            .underline = underlines.Current().has_value(),
            .link = links.Current()};
  }

  float baseSize;
  RichText text;
  bool literal = false;
  OpenTags<Color> colors;
  OpenTags<float> scales, lineHeights;
  OpenTags<bool> underlines;
  OpenTags<size_t> links;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float baseSize) {
  return Parser(baseSize).Parse(markup);
}

RichText RichText::Plain(std::string_view text) {
  RichText plain;
  while (!text.empty()) plain.characters.push_back({.character = Utf8::TakeFirst(text)});
  return plain;
}

std::string RichText::Literal(std::string_view text) {
  // Each bracket is fenced in alone: one fence around the whole could be closed by the text itself.
  std::string markup;
  // Within the fence, "<" is followed by the "<" of the closing tag, so ReadTag refuses it and it
  // is shown. Going byte by byte is fine in UTF-8, where "<" is never part of a longer character.
  for (char byte : text) markup += byte == '<' ? "<noparse><</noparse>" : std::string_view(&byte, 1);
  return markup;
}

void RichText::MakeUpperCase() {
  // The list is emptied first and refilled from the old one, as a character may have several
  // capitals. Each of them gets the old style.
  for (const StyledCharacter& old : std::exchange(characters, {})) {
    for (char32_t capital : Utf8::ToUpper(old.character))
      characters.push_back({capital, old.sprite, old.style});
  }
}

std::string RichText::ToString() const {
  std::u32string shown;
  for (const StyledCharacter& each : characters) {
    if (!each.sprite) shown += each.character;
  }
  return Utf8::Encode(shown);
}

}  // namespace engine
