/*
 * Looks after the files in the server's data folder: their rights, their copies and what becomes
 * of damaged ones. `PrepareFolder` makes the folder, tries to open the files in it and only then
 * tightens their modes. A refusal by the system turns into `NotPermitted`, whose text tells a
 * foreign owner from a mode that shuts the owner out. For recovery, `MoveAside` renames a damaged
 * file together with its journals, and `PutInPlace` writes a copy's bytes under the original name.
 */
#include "local_server/core/data_files.h"

#include <array>
#include <regex>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/file.h"

namespace local_server {
namespace {

namespace fs = std::filesystem;

/// SQLite's, which belong to the database beside them and would be replayed into its copy.
constexpr std::array JOURNAL_SUFFIXES{"-wal", "-shm", "-journal"};

// Appends to the whole name, extension included: `server.db` gives `server.db.copy`.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

/// What the server keeps beside a data file of the same name: copies, damaged files and SQLite's journals.
const std::regex KEPT_BESIDE(R"((\.copy(\.old|\.new)?)?(\.damaged(-[0-9]+)?)?(-wal|-shm|-journal)?)");

constexpr fs::perms NOT_THE_OWNERS = fs::perms::group_all | fs::perms::others_all;

/// ".damaged", then ".damaged-2" and so on.
fs::path FreeDamagedName(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path damaged = WithSuffix(file, number == 1 ? ".damaged" : fmt::format(".damaged-{}", number));
    std::error_code none;
    // `symlink_status` does not follow links, so a link whose target is gone still counts as a
    // name in use.
    if (!fs::exists(fs::symlink_status(damaged, none))) return damaged;
  }
}

std::string UserName(uid_t user) {
  // A user id without a password entry, as is common in containers, is told by its number.
  const passwd* entry = getpwuid(user);
  return entry ? entry->pw_name : std::to_string(user);
}

bool IsRefusal(int error) {
  return error == EACCES || error == EPERM;
}

/// The right that the mode withholds from the owner, of those that `needed` names.
std::optional<Right> Withheld(const struct stat& status,
                              std::initializer_list<std::pair<mode_t, Right>> needed) {
  // A bit of 0 marks a right that is not needed. The first missing one wins: a mode of 0000
  // reports `Read` even if `Write` is needed as well.
  for (const auto& [bit, right] : needed) {
    if (bit != 0 && (status.st_mode & bit) == 0) return right;
  }
  return std::nullopt;
}

NotPermitted Refusal(const fs::path& path, const struct stat& status, std::optional<Right> withheld,
                     bool isFolder) {
  const std::string user = UserName(geteuid());
  if (status.st_uid == geteuid() && withheld)
    return {path, user, static_cast<unsigned>(status.st_mode & 07777), *withheld};
  return {path, UserName(status.st_uid), user, isFolder};
}

/// Opens and closes the file as the server will, if it is there and plain: the others are judged as damage.
void RequireOpenable(const fs::path& file, int mode) {
  struct stat status{};
  if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  // Opening lets the system itself decide, access lists included. Should the path change after the
  // `lstat`, O_NONBLOCK keeps a FIFO from blocking the open and O_NOFOLLOW makes a link fail.
  const int opened = open(file.c_str(), mode | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (opened >= 0) {
    close(opened);
  } else if (IsRefusal(errno)) {
    // The access mode is a value under a mask, not a flag of its own, so it is masked and
    // compared. For reading alone, the write bit below becomes 0 and is skipped.
    const bool writes = (mode & O_ACCMODE) == O_RDWR;
    throw Refusal(file, status,
                  Withheld(status, {{S_IRUSR, Right::Read}, {writes ? S_IWUSR : 0, Right::Write}}),
                  /*isFolder=*/false);
  }
}

void RequireWritable(const fs::path& folder) {
  // Replacing a file in a folder takes both the right to write and the right to enter. AT_EACCESS
  // asks for the effective user, the one that the messages name.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return;
  // Kept because the `stat` below may overwrite `errno`.
  const int error = errno;
  struct stat status{};
  if (IsRefusal(error) && stat(folder.c_str(), &status) == 0)
    throw Refusal(folder, status, Withheld(status, {{S_IWUSR, Right::WriteIn}, {S_IXUSR, Right::Enter}}),
                  /*isFolder=*/true);
  throw std::system_error(error, std::generic_category(),
                          "Cannot write to the data folder " + folder.string());
}

std::string_view Wording(Right right) {
  switch (right) {
    case Right::Read:
      return "read it";
    case Right::Write:
      return "write it";
    case Right::WriteIn:
      return "write in it";
    case Right::Enter:
      return "enter it";
  }
  return "open it";
}

void MakeFolder(const fs::path& folder) {
  // `create_directories` returns true only if it made the folder, so one that was there keeps its
  // mode.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
}

void MakePrivate(const fs::path& file) {
  const std::string name = file.filename().string();
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
    const std::string entryName = entry.path().filename().string();
    // The prefix test comes first, as `substr` throws on a name shorter than the data file's. For
    // `server.db`, the file itself and `server.db.copy.old-wal` match, but `server.db2` does not.
    if (!entryName.starts_with(name) || !std::regex_match(entryName.substr(name.size()), KEPT_BESIDE))
      continue;
    std::error_code failure;
    const fs::file_status status = entry.symlink_status(failure);
    // A link is the file it names, which may lie elsewhere; the server replaces those it writes.
    if (failure || !fs::is_regular_file(status) || (status.permissions() & NOT_THE_OWNERS) == fs::perms::none)
      continue;
    // Takes away the group's and others' bits alone: 0644 becomes 0600. A failure is printed and
    // the loop goes on, so it does not keep the server from starting.
    fs::permissions(entry.path(), NOT_THE_OWNERS, fs::perm_options::remove, failure);
    if (failure) {
      fmt::print(stderr, "{} could not be made readable by its owner alone: {}\n", entry.path().string(),
                 failure.message());
    }
  }
}

}  // namespace

// The base class is initialised before the members, so the message is formatted before the
// parameters are moved from.
NotPermitted::NotPermitted(fs::path file, std::string owner, std::string user, bool isFolder)
    : std::runtime_error(fmt::format("{} belongs to {}, and the server runs as {}, who may not {}",
                                     file.string(), owner, user, isFolder ? "write in it" : "open it")),
      file(std::move(file)),
      owner(std::move(owner)),
      user(std::move(user)),
      isFolder(isFolder) {}

// For a file of the server's own user, whose name therefore fills both `owner` and `user`. Mode
// 0444 with `Write` withheld reads "its mode 0444 does not let its owner write it".
NotPermitted::NotPermitted(fs::path file, std::string user, unsigned mode, Right withheld)
    : std::runtime_error(
          fmt::format("{} belongs to {}, who runs the server, but its mode {:04o} does not let its "
                      "owner {}",
                      file.string(), user, mode, Wording(withheld))),
      file(std::move(file)),
      owner(user),
      user(std::move(user)),
      isFolder(withheld == Right::WriteIn || withheld == Right::Enter),
      withheld(withheld) {}

CannotOpen::CannotOpen(fs::path file, const std::string& reason)
    : std::runtime_error(fmt::format("{} could not be opened: {}", file.string(), reason)),
      file(std::move(file)),
      reason(reason) {}

fs::path CopyOf(const fs::path& file) {
  return WithSuffix(file, ".copy");
}

fs::path OlderCopyOf(const fs::path& file) {
  return WithSuffix(file, ".copy.old");
}

void PrepareFolder(const fs::path& folder, std::initializer_list<DataFile> files) {
  MakeFolder(folder);
  RequireWritable(folder);
  for (const DataFile& data : files) {
    const fs::path file = folder / data.name;
    // The others are replaced in one step, which takes the folder alone.
    const int mode = data.writtenInPlace ? O_RDWR : O_RDONLY;
    for (const char* suffix : {"", "-wal", "-shm"}) RequireOpenable(WithSuffix(file, suffix), mode);
    // Copies are tried for reading alone, even where the file itself is written in place.
    for (const fs::path& copy : {CopyOf(file), OlderCopyOf(file)}) RequireOpenable(copy, O_RDONLY);
  }
  for (const DataFile& data : files) MakePrivate(folder / data.name);
}

std::string ReadPlainFile(const fs::path& file) {
  // O_NONBLOCK keeps a FIFO from blocking the open. `fstat` then judges the very file that was
  // opened, whatever happens to the path meanwhile.
  const int opened = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (opened < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + file.string());
  struct stat status{};
  const bool plain = fstat(opened, &status) == 0 && S_ISREG(status.st_mode);
  std::string bytes;
  std::array<char, 4096> block{};
  ssize_t read = 0;
  while (plain && (read = ::read(opened, block.data(), block.size())) > 0) bytes.append(block.data(), read);
  // Saved before `close`, which may change `errno`; it matters only if `read` ended below 0.
  // Closing comes before both throws below.
  const int error = errno;
  close(opened);
  if (!plain) throw std::runtime_error(file.string() + " is no plain file");
  if (read < 0) throw std::system_error(error, std::generic_category(), "Cannot read " + file.string());
  return bytes;
}

void WritePrivately(const fs::path& file, std::string_view bytes) {
  engine::File::Write(file, bytes, engine::File::Access::OwnerOnly);
}

void MoveAside(const fs::path& file) {
  const fs::path damaged = FreeDamagedName(file);
  fs::rename(file, damaged);
  for (const char* suffix : JOURNAL_SUFFIXES) {
    std::error_code none;
    // The suffix goes after the new name, where SQLite looks for it: `server.db-wal` becomes
    // `server.db.damaged-wal`. Left behind, it would lie beside the next database of the old name.
    // A journal that does not exist is passed over.
    fs::rename(WithSuffix(file, suffix), WithSuffix(damaged, suffix), none);
  }
  fmt::print(stderr, "{} is damaged, and was moved to {}\n", file.string(), damaged.string());
}

void PutInPlace(const fs::path& copy, const fs::path& file) {
  // The copy is read in full before the write begins, so a copy that cannot be read leaves the
  // file untouched.
  WritePrivately(file, ReadPlainFile(copy));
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
