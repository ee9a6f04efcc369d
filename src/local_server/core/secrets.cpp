/*
 * Makes random tokens, digests and signature checks with OpenSSL, with bytes written as two
 * lower-case hexadecimal digits each.
 */
#include "local_server/core/secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace local_server {

std::string NewSecret() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("No randomness to be had");
  // The format applies to each byte, and its leading zero keeps the length fixed: 10 becomes `0a`.
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool IsSignedWith(std::string_view key, std::string_view bytes, std::string_view signature) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> mac{};
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), mac.data(), nullptr);
  const std::string expected = fmt::format("{:02x}", fmt::join(mac, ""));
  // The sizes are compared first, since `CRYPTO_memcmp` reads 64 characters of both. Its time does
  // not tell where they differ.
  return signature.size() == expected.size() &&
         CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace local_server
