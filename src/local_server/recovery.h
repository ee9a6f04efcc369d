#pragma once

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

}  // namespace local_server
