#include "local_server/core/data_files.h"

#include <array>

#include <fmt/format.h>

#include "engine/io/file.h"

namespace local_server {
namespace {

namespace fs = std::filesystem;

/// SQLite's, which belong to the database beside them and would be replayed into its copy.
constexpr std::array JOURNAL_SUFFIXES{"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

/// ".damaged", then ".damaged-2" and so on.
fs::path FreeDamagedName(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path damaged = WithSuffix(file, number == 1 ? ".damaged" : fmt::format(".damaged-{}", number));
    std::error_code none;
    if (!fs::exists(fs::symlink_status(damaged, none))) return damaged;
  }
}

}  // namespace

fs::path CopyOf(const fs::path& file) {
  return WithSuffix(file, ".copy");
}

fs::path OlderCopyOf(const fs::path& file) {
  return WithSuffix(file, ".copy.old");
}

void MakePrivate(const fs::path& folder) {
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // A link is the file it names, which may lie elsewhere; the server replaces those it writes.
    if (!entry.is_symlink() && entry.is_regular_file())
      fs::permissions(entry.path(), fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove);
  }
}

void WritePrivately(const fs::path& file, std::string_view bytes) {
  engine::File::Write(file, bytes, engine::File::Access::OwnerOnly);
}

void MoveAside(const fs::path& file) {
  const fs::path damaged = FreeDamagedName(file);
  fs::rename(file, damaged);
  for (const char* suffix : JOURNAL_SUFFIXES) {
    std::error_code none;
    fs::rename(WithSuffix(file, suffix), WithSuffix(damaged, suffix), none);
  }
  fmt::print(stderr, "{} could not be read, and was moved to {}\n", file.string(), damaged.string());
}

void PutInPlace(const fs::path& copy, const fs::path& file) {
  WritePrivately(file, engine::File::Read(copy));
}

void ReportRecovery(const fs::path& file, Recovery recovery) {
  switch (recovery) {
    case Recovery::None:
      return;
    case Recovery::Restored:
      fmt::print(stderr, "{} was restored from the copy of the last clean start or exit\n", file.string());
      return;
    case Recovery::Lost:
      fmt::print(stderr, "{} starts anew: there was no copy of it\n", file.string());
      return;
    case Recovery::CopyDamaged:
      fmt::print(stderr, "{} starts anew: its copy could not be read either\n", file.string());
      return;
  }
}

}  // namespace local_server
