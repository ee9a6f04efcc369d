#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "local_server/core/json.h"

namespace local_server {

/// Every YAML file of a folder as JSON, by its name without the extension. A map of just `columns` and `rows`
/// becomes a list of objects. A missing folder holds no files.
std::map<std::string, Json> ReadTableFiles(const std::filesystem::path& folder);

/// The rows of `definition_texts` by language, merged from all files of a folder. A key that lacks a language
/// is left to the game's fallback. Throws, naming both files, if they give one key different texts.
std::map<std::string, Json> ReadTexts(const std::filesystem::path& folder);

}  // namespace local_server
