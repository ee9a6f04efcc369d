#pragma once

#include <string>
#include <string_view>

namespace local_server {

/// 32 hexadecimal digits that nobody can guess: a token, or the hash that proves a chest or an ad.
std::string NewSecret();

/// SHA-256 in lower-case hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace local_server
