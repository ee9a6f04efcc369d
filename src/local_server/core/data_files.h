#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "local_server/local_server.h"

namespace local_server {

/// Where the copy of a data file from the last clean start or exit is kept.
std::filesystem::path CopyOf(const std::filesystem::path& file);
/// The copy that the start of this launch found, and so one from an earlier launch.
std::filesystem::path OlderCopyOf(const std::filesystem::path& file);

struct DataFile {
  const char* name;
  /// Like a database and its journal, rather than replaced by a new file.
  bool writtenInPlace = false;
};

/// Makes the folder if there is none, for its owner alone to enter; one that exists keeps its mode. Throws
/// `NotPermitted` when the server may not write in it, or may not open one of the data files, their journals
/// or their copies, before anything is judged or written. Then makes them private, with the files
/// moved aside under their names: the settings hold the store key, and the database push tokens. The other
/// files in the folder are left as they are. One that cannot be made private is named, and the start goes
/// on: its owner alone can change that, whether the server runs or not.
void PrepareFolder(const std::filesystem::path& folder, std::initializer_list<DataFile> files);

/// The bytes of a plain file. Throws for anything else, such as a pipe, which is never waited on.
std::string ReadPlainFile(const std::filesystem::path& file);

/// Replaces the file in one step, readable by its owner alone. A link in its place is replaced, not followed.
void WritePrivately(const std::filesystem::path& file, std::string_view bytes);

/// Moves a damaged file aside as it is, with the journal files of the same name, under a name that no
/// earlier damage took.
void MoveAside(const std::filesystem::path& file);

/// Puts a copy in the file's place in one step, so that an interruption leaves either or nothing.
void PutInPlace(const std::filesystem::path& copy, const std::filesystem::path& file);

/// What the start says of a file that it puts back.
void ReportRecovery(const std::filesystem::path& file, Recovery recovery);

}  // namespace local_server
