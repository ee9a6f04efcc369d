#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// HMAC-SHA-256 as 64 lower-case hexadecimal digits.
std::string SignatureOf(std::string_view bytes, std::string_view key);

/// Standard Base64 with padding and no line breaks.
std::string ToBase64(std::string_view bytes);

/// Nothing when `text` is not standard Base64. White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

/// `byteCount` unguessable bytes in lower-case hexadecimal. Unlike the game's random source, it has no seed.
std::string RandomToken(size_t byteCount = 16);

}  // namespace engine
