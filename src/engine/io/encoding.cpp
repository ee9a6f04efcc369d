/*
 * Turns bytes into text and back through OpenSSL: digests, signatures and random tokens come out
 * as hexadecimal, and Base64 goes both ways. No function keeps state between calls. A failure of
 * the library throws std::runtime_error, while malformed Base64 gives an empty optional.
 */
#include "engine/io/encoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace engine {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* Unsigned(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Unsigned(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available.");
  }
  return Hex(digest);
}

std::string SignatureOf(std::string_view bytes, std::string_view key) {
  std::array<unsigned char, 32> digest;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Unsigned(bytes), bytes.size(),
            digest.data(), nullptr)) {
    throw std::runtime_error("HMAC is not available.");
  }
  return Hex(digest);
}

std::string ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock ends its text with a zero byte, hence the extra character, which the resize
  // cuts off again: 4 bytes reserve 9 characters and keep 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Unsigned(text), Unsigned(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  // Counts from the first '=' to the end, or 0 when there is none. "QQ==" gives 2; "QQ=A" gives 2
  // as well, but is refused for its last character.
  const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  const int count = EVP_DecodeBlock(Unsigned(bytes), Unsigned(digits), static_cast<int>(digits.size()));
  if (count != static_cast<int>(bytes.size())) return std::nullopt;
  // The decoder counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 2 are dropped to
  // leave "A".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string RandomToken(size_t byteCount) {
  std::vector<unsigned char> bytes(byteCount);
  if (RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) {
    throw std::runtime_error("The system has no source of random bytes.");
  }
  return Hex(bytes);
}

}  // namespace engine
