#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What the tags around a character have changed.
struct TextStyle {
  std::optional<Color> color;
  /// A multiple of the text's own size.
  float scale = 1;
  /// A multiple of the normal distance to the next line.
  float lineHeight = 1;
  bool underline = false;
  /// An index into `RichText::links`.
  std::optional<size_t> link;
};

struct StyledCharacter {
  char32_t character = 0;
  /// The number of the inline picture that stands here instead of a character.
  std::optional<int> sprite;
  TextStyle style;
};

/// Text with its markup resolved.
///
/// The tags are `<color=#rrggbb>` (also `<#rrggbb>` and a few names), `<size=80%>`, `<line-height=95%>`,
/// `<u>`,
/// `<link="target">`, `<sprite=3>` (also `<sprite index=3>`) and `<noparse>`. Names ignore case, a tag may be
/// left unclosed, and a closing tag may carry a value. Anything else in angle brackets is shown as it stands.
struct RichText {
  std::vector<StyledCharacter> characters;
  std::vector<std::string> links;

  /// Takes any bytes, in linear time. `<size=40>` is measured against `baseSize`.
  static RichText Parse(std::string_view markup, float baseSize);
  static RichText Plain(std::string_view text);

  /// Markup that shows `text` exactly, whatever it holds. For anything that a player typed.
  static std::string Literal(std::string_view text);

  void MakeUpperCase();

  /// The characters alone, without pictures.
  std::string ToString() const;
};

}  // namespace engine
