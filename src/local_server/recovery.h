#pragma once

#include <filesystem>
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

/// A data file or the data folder that is there, and that the user whom the server runs as may not open. That
/// says nothing of what it holds, and only its owner can change it, so the server starts no further: it
/// judges, moves and writes nothing.
struct NotPermitted : std::runtime_error {
  NotPermitted(std::filesystem::path file, std::string owner, std::string user, bool isFolder = false);

  std::filesystem::path file;
  /// User names, or numbers for users without a name.
  std::string owner;
  std::string user;
};

}  // namespace local_server
