#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace local_server {

/// What became of a data file that could not be read at the start.
enum class Recovery {
  /// It could be read.
  None,
  /// It was moved aside, and the copy that the last clean start or exit made took its place.
  Restored,
  /// It was moved aside, and there was no copy to take its place.
  Lost,
  /// It was moved aside, and its copies could not be read either.
  CopyDamaged,
};

/// A right that a mode gives a file's or a folder's owner.
enum class Right { Read, Write, WriteIn, Enter };

/// A data file or the data folder that is there, and that the user whom the server runs as may not open. That
/// says nothing of what it holds, and only its owner can change it, so the server starts no further: it
/// judges, moves and writes nothing.
struct NotPermitted : std::runtime_error {
  /// For a file or folder of another user.
  NotPermitted(std::filesystem::path file, std::string owner, std::string user, bool isFolder = false);
  /// For one of the user's own, whose mode withholds a right from its owner.
  NotPermitted(std::filesystem::path file, std::string user, unsigned mode, Right withheld);

  std::filesystem::path file;
  /// User names, or numbers for users without a name.
  std::string owner;
  std::string user;
  bool isFolder;
  /// Set when the file is the user's own.
  std::optional<Right> withheld;
};

/// A data file that the start could not open or write for a reason other than rights, such as a full disk
/// or a folder in the place of a journal. The start stops as for `NotPermitted`.
struct CannotOpen : std::runtime_error {
  CannotOpen(std::filesystem::path file, const std::string& reason);

  std::filesystem::path file;
  std::string reason;
};

}  // namespace local_server
