#pragma once

#include <filesystem>

#include "local_server/local_server.h"

namespace local_server {

/// Where the copy of a data file from the last clean start is kept.
std::filesystem::path CopyOf(const std::filesystem::path& file);

/// Moves a damaged file aside, with the journal files of the same name, and puts its copy in its place if
/// there is one. Says which it did.
Recovery RestoreCopy(const std::filesystem::path& file);

}  // namespace local_server
