/*
 * Loads YAML for a reader callback and turns YAML exceptions from parsing or reading into a
 * Mistake with file and line, which is why the checks here throw at a node through Reject.
 */
#pragma once

#include <initializer_list>

#include <yaml-cpp/yaml.h>

#include "packer/files.h"

namespace packer {

/// Runs `read`, turning any YAML error into a `Mistake` in `file`.
template <class Read>
auto BlamingFile(const fs::path& file, Read&& read) {
  try {
    return read();
  } catch (const YAML::Exception& error) {
    throw Mistake(file, std::max(error.mark.line, 0) + 1, error.msg);
  }
}

/// Hands the parsed file to `read`.
template <class Read>
auto ReadYaml(const fs::path& file, Read&& read) {
  return BlamingFile(file, [&] { return read(YAML::Load(ReadFile(file))); });
}

[[noreturn]] inline void Reject(const YAML::Node& node, const std::string& why) {
  throw YAML::Exception(node.Mark(), why);
}

inline void RejectUnknownKeys(const YAML::Node& map, std::initializer_list<std::string_view> known) {
  if (!map.IsMap()) Reject(map, "expected a map");
  for (const auto& entry : map) {
    if (std::ranges::find(known, entry.first.Scalar()) == known.end()) {
      Reject(entry.first, "unknown field '" + entry.first.Scalar() + "'");
    }
  }
}

}  // namespace packer
