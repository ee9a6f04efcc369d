#include "local_server/core/data_files.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

namespace local_server {
namespace {

namespace fs = std::filesystem;

/// SQLite's, which belong to the database beside them and would be replayed into its copy.
constexpr std::array JOURNAL_SUFFIXES{"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

/// Beside it, replacing what an earlier damage left there.
void MoveAside(const fs::path& file) {
  const fs::path damaged = WithSuffix(file, ".damaged");
  fs::rename(file, damaged);
  for (const char* suffix : JOURNAL_SUFFIXES) {
    std::error_code none;
    fs::rename(WithSuffix(file, suffix), WithSuffix(damaged, suffix), none);
  }
  fmt::print(stderr, "{} could not be read, and was moved to {}\n", file.string(), damaged.string());
}

}  // namespace

fs::path CopyOf(const fs::path& file) {
  return WithSuffix(file, ".copy");
}

Recovery RestoreCopy(const fs::path& file) {
  MoveAside(file);
  if (!fs::exists(CopyOf(file))) return Recovery::Lost;
  fs::copy_file(CopyOf(file), file, fs::copy_options::overwrite_existing);
  fmt::print(stderr, "{} was restored from the copy of the last clean start\n", file.string());
  return Recovery::Restored;
}

}  // namespace local_server
