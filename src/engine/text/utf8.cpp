/*
 * Converts between UTF-8 and code points with utf8proc. Decoding, counting, cutting and changing
 * case all step through the text with TakeFirst, so they agree on where a character ends and on
 * how invalid bytes count.
 */
#include "engine/text/utf8.h"

#include <utf8proc.h>

namespace engine::Utf8 {

char32_t TakeFirst(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &character);
  // An invalid sequence gives a negative length. Dropping one byte then lets the callers' loops
  // advance and retry at the next byte.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? character : U'\uFFFD';
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeFirst(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    utf8proc_uint8_t bytes[4];
    // The call returns the number of bytes written, at most four, and zero for a value beyond
    // Unicode's range, which adds nothing.
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
  }
  return text;
}

size_t Length(std::string_view text) {
  size_t length = 0;
  for (; !text.empty(); ++length) TakeFirst(text);
  return length;
}

std::string Truncate(std::string_view text, size_t length) {
  std::string_view rest = text;
  for (; length > 0 && !rest.empty(); --length) TakeFirst(rest);
  // Cuts the original bytes instead of encoding again, so invalid bytes are kept as they were.
  return std::string(text.substr(0, text.size() - rest.size()));
}

std::u32string ToUpper(char32_t character) {
  // utf8proc_toupper maps one code point to one, so it cannot give two letters.
  if (character == U'ß') return U"SS";
  return {static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)))};
}

std::string ToUpper(std::string_view text) {
  std::u32string upper;
  while (!text.empty()) upper += ToUpper(TakeFirst(text));
  return Encode(upper);
}

std::string ToLower(std::string_view text) {
  std::u32string lower = Decode(text);
  for (char32_t& character : lower) character = utf8proc_tolower(static_cast<utf8proc_int32_t>(character));
  return Encode(lower);
}

}  // namespace engine::Utf8
