/*
 * Reads folders of YAML files into JSON, once as general tables and once as texts grouped by
 * language. Both readers go through `ForEachFile`, which fixes the order of the files and adds the
 * file's name to an error. `ToJson` converts a tree from the leaves up, so the short table form is
 * expanded at any depth.
 */
#include "local_server/world/table_files.h"

#include <yaml-cpp/yaml.h>

namespace local_server {
namespace {

namespace fs = std::filesystem;

void ForEachFile(const fs::path& folder,
                 const std::function<void(const fs::path&, const YAML::Node&)>& read) {
  std::error_code noFolder;
  // The set sorts the paths, since a directory is listed in no particular order. If the folder
  // cannot be opened the iterator is already at its end, and nothing is read. Subfolders are not
  // searched.
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder, noFolder), {})) {
    if (file.extension() != ".yaml") continue;
    try {
      read(file, YAML::LoadFile(file.string()));
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
    }
  }
}

/// An unquoted number or truth value is one; anything else is text.
Json ScalarToJson(const YAML::Node& node) {
  const bool quoted = node.Tag() == "!";
  // Parsing without exceptions turns plain words into a discarded value, which ends up as text. So
  // 12 is a number, while "12" in quotes, 007 and null are all text.
  Json value = quoted ? Json() : Json::parse(node.Scalar(), nullptr, false);
  return value.is_number() || value.is_boolean() ? value : Json(node.Scalar());
}

// Columns [a, b] with the row [1, 2] become {a: 1, b: 2}. A row of another length throws, so that
// values cannot slip into the wrong column.
Json NameColumns(const Json& columns, const Json& rows) {
  Json records = Json::array();
  for (const Json& row : rows) {
    if (row.size() != columns.size())
      throw std::runtime_error(row.dump() + " does not fit " + columns.dump());
    Json& record = records.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) record[columns.at(i).get<std::string>()] = row.at(i);
  }
  return records;
}

Json ToJson(const YAML::Node& node) {
  if (node.IsScalar()) return ScalarToJson(node);
  if (node.IsSequence()) {
    Json list = Json::array();
    for (const YAML::Node& element : node) list.push_back(ToJson(element));
    return list;
  }
  // Stays null for an empty node, so an empty file comes out as null JSON, which counts as empty.
  Json map;
  for (const auto& entry : node) map[entry.first.Scalar()] = ToJson(entry.second);
  const bool isTable = map.size() == 2 && map.contains("columns") && map.contains("rows");
  return isTable ? NameColumns(map["columns"], map["rows"]) : map;
}

}  // namespace

std::map<std::string, Json> ReadTableFiles(const fs::path& folder) {
  std::map<std::string, Json> files;
  ForEachFile(folder,
              [&](const fs::path& file, const YAML::Node& root) { files[file.stem()] = ToJson(root); });
  return files;
}

std::map<std::string, Json> ReadTexts(const fs::path& folder) {
  struct Definition {
    std::map<std::string, std::string> textByLanguage;
    fs::path file;
  };
  std::map<std::string, Definition> definitions;
  ForEachFile(folder, [&](const fs::path& file, const YAML::Node& root) {
    for (const auto& entry : root) {
      const Definition definition{entry.second.as<std::map<std::string, std::string>>(), file};
      // `emplace` keeps the first definition of a key and returns it, so later files are compared
      // with that one. Repeating the same texts is allowed, but leaving out a language counts as a
      // difference. The message names the first file, and `ForEachFile` puts the second in front.
      const auto& [key, first] = *definitions.emplace(entry.first.Scalar(), definition).first;
      if (first.textByLanguage != definition.textByLanguage) {
        throw std::runtime_error(fmt::format("\"{}\" has other texts in {}", key, first.file.string()));
      }
    }
  });

  std::map<std::string, Json> rows;
  for (const auto& [key, definition] : definitions) {
    for (const auto& [language, text] : definition.textByLanguage) {
      rows[language].push_back({{"language", language}, {"text_key", key}, {"text", text}});
    }
  }
  return rows;
}

}  // namespace local_server
