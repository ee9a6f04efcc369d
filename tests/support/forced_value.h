#pragma once

#include <filesystem>
#include <regex>
#include <string>

#include <SQLiteCpp/Database.h>

namespace support {

/// Runs `sql` on a database whose checks would refuse it, as a damaged byte or a tool that knows no better
/// would leave it: with the statement of `table` loosened meanwhile, and then put back as it was.
inline void ForceValue(const std::filesystem::path& file, const std::string& table, const std::string& sql) {
  const auto setStatement = [&](SQLite::Database& database, const std::string& statement) {
    database.exec("PRAGMA writable_schema = ON");
    SQLite::Statement update(database, "UPDATE sqlite_schema SET sql = ? WHERE name = ?");
    update.bind(1, statement);
    update.bind(2, table);
    update.exec();
  };
  std::string kept;
  {
    SQLite::Database database(file, SQLite::OPEN_READWRITE);
    SQLite::Statement read(database, "SELECT sql FROM sqlite_schema WHERE name = ?");
    read.bind(1, table);
    if (!read.executeStep()) throw std::runtime_error("There is no table " + table);
    kept = read.getColumn(0).getString();
    setStatement(database, std::regex_replace(kept, std::regex(" STRICT$| NOT NULL"), ""));
  }
  SQLite::Database database(file, SQLite::OPEN_READWRITE);
  database.exec("PRAGMA ignore_check_constraints = ON");
  database.exec(sql);
  setStatement(database, kept);
}

}  // namespace support
