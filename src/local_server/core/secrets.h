#pragma once

#include <string>
#include <string_view>

namespace local_server {

/// 32 hexadecimal digits that nobody can guess: a token, or the hash that proves a chest or an ad.
std::string NewSecret();

/// SHA-256 in lower-case hexadecimal.
std::string Digest(std::string_view bytes);

/// Whether `signature` is the HMAC-SHA-256 of `bytes` under `key`, in lower-case hexadecimal.
bool IsSignedWith(std::string_view key, std::string_view bytes, std::string_view signature);

}  // namespace local_server
