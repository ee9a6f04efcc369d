/*
 * File access, listing and digests for the rest of the packer. Failures to open, write or rename a
 * file come out as exceptions. `WriteFile` and `ListFiles` rely on `ScratchName`: its leading dot
 * hides unfinished files from the listing.
 */
#include "packer/files.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace packer {

Mistake::Mistake(const fs::path& file, int line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::string bytes(fs::file_size(file), '\0');
  stream.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const fs::path scratch = ScratchName(file);
  std::ofstream stream(scratch, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  // Checked after closing, because the last buffered bytes are written then and can still fail.
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  // The scratch file lies in the same folder, so the rename stays within one file system and
  // replaces the old file in one step.
  fs::rename(scratch, file);
}

fs::path ScratchName(const fs::path& file) {
  std::random_device random;
  return file.parent_path() / fmt::format(".{:08x}{:08x}{}", random(), random(), file.extension().string());
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      files.push_back(entry.path().lexically_relative(folder));
    }
  }
  // Directory iteration has no fixed order, and the stamps built from this list depend on it.
  std::ranges::sort(files);
  return files;
}

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // The format applies to each byte, and the padding keeps a leading zero: 0a, not a.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Base64(std::string_view bytes) {
  // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
  // terminating null that OpenSSL adds falls on the string's own.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return text;
}

}  // namespace packer
