#pragma once

#include <filesystem>
#include <string_view>

#include "local_server/local_server.h"

namespace local_server {

/// Where the copy of a data file from the last clean start or exit is kept.
std::filesystem::path CopyOf(const std::filesystem::path& file);
/// The copy before that, kept until a start has proved the newer one sound.
std::filesystem::path OlderCopyOf(const std::filesystem::path& file);

/// Makes the folder, and every file in it, readable by their owner alone: the settings hold the store key,
/// and the database push tokens.
void MakePrivate(const std::filesystem::path& folder);

/// Replaces the file in one step, readable by its owner alone. A link in its place is replaced, not followed.
void WritePrivately(const std::filesystem::path& file, std::string_view bytes);

/// Moves a damaged file aside with the journal files of the same name, under a name that no earlier damage
/// took.
void MoveAside(const std::filesystem::path& file);

/// Puts a copy in the file's place in one step, so that an interruption leaves either or nothing.
void PutInPlace(const std::filesystem::path& copy, const std::filesystem::path& file);

/// What the start says of a file that it puts back.
void ReportRecovery(const std::filesystem::path& file, Recovery recovery);

}  // namespace local_server
