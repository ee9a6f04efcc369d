#pragma once

#include <string>
#include <string_view>

/// A character here is one code point. Each byte that is not valid UTF-8 counts as one U+FFFD.
namespace engine::Utf8 {

/// Takes the first character off `text`, which must not be empty.
char32_t TakeFirst(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

size_t Length(std::string_view text);

/// At most the first `length` characters.
std::string Truncate(std::string_view text, size_t length);

/// The capital form, which may be longer: "ß" becomes "SS".
std::u32string ToUpper(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace engine::Utf8
