#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

namespace fs = std::filesystem;

/// Something wrong in an authored file, worded as "file:line: what".
struct Mistake : std::runtime_error {
  Mistake(const fs::path& file, int line, std::string_view what);
};

std::string ReadFile(const fs::path& file);

/// Creates missing folders. Readers, in this process or another, never see half a file.
void WriteFile(const fs::path& file, std::string_view bytes);

/// A name beside `file` that no other thread or process is using.
fs::path ScratchName(const fs::path& file);

/// Every file below `folder` apart from hidden ones, relative to it and sorted.
std::vector<fs::path> ListFiles(const fs::path& folder);

/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
std::string Base64(std::string_view bytes);

}  // namespace packer
