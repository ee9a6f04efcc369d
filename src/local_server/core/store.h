#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "local_server/core/json.h"
#include "local_server/local_server.h"

namespace SQLite {
class Database;
}

namespace local_server {

/// SQL text. Only a literal converts to it, so values can get in through `?` alone.
struct Sql {
  consteval Sql(const char* text) : text(text) {}  // NOLINT(google-explicit-constructor)
  const char* text;
};

/// The values that play writes in a column, and so that a sound database holds: whole numbers from `least` to
/// `most`, never NULL. With `where`, only in the rows whose columns hold those values, such as one track's
/// times.
struct Range {
  const char* table;
  const char* column;
  std::int64_t least;
  std::int64_t most;
  std::vector<std::pair<const char*, Json>> where;
};

/// What a sound database holds.
struct Schema {
  /// `CREATE TABLE IF NOT EXISTS` statements, run at every start. Their tables are made STRICT, and those of
  /// another form are carried over into this one. A sound database has each of their tables, with each
  /// column.
  std::vector<Sql> tables;
  /// Tables in which every account has its own rows, by `id_user`, from its creation on.
  std::vector<const char*> ofEachAccount;
  /// Tables that hold progress: the server adds rows to them and removes none, so that a database with fewer
  /// than its copy has lost some.
  std::vector<const char*> progress;
  /// Taken from the constants and tables by which play writes them, so that the two cannot drift apart.
  std::vector<Range> ranges;
};

/// Whether the database passes SQLite's integrity check, has every table of the schema with its columns,
/// each row fits the tables of this version, each value keeps to its range, and every account has its own
/// rows. Throws for a failure that says nothing of the file, such as another server holding it.
bool IsSound(SQLite::Database& database, const Schema& schema);

/// Whether `database` holds at least as many rows as `other` in each table that holds progress. Both are
/// sound.
bool HoldsAtLeastAsMuch(SQLite::Database& database, SQLite::Database& other, const Schema& schema);

/// The database. Rows come as JSON objects keyed by column name, so that a resolver can answer them as they
/// are.
class Store {
 public:
  /// An empty path keeps the database in memory. A file that is not sound, or holds less than its copy, is
  /// moved aside, and the newest sound copy takes its place; so is a copy that is not sound, before anything
  /// takes its place. Each start and each clean exit make a new copy, and a start keeps the one that it found
  /// as the older copy; a copy never gives way to a database that is not sound or holds less than it. A start
  /// that put the copy in place keeps both copies as they are.
  Store(const std::filesystem::path& file, Schema schema);
  ~Store();

  /// What became of a file that could not be read.
  Recovery recovery = Recovery::None;

  /// Keeps all that `work` changed or, if it throws, nothing.
  void Transact(const std::function<void()>& work);

  Json Rows(Sql sql, const auto&... values) { return Execute(sql, {Json(values)...}); }

  /// The first row; null if there is none.
  Json Row(Sql sql, const auto&... values) {
    Json rows = Rows(sql, values...);
    return rows.empty() ? Json() : std::move(rows.front());
  }

  /// The only column of the first row; nothing if there is no row or it holds NULL.
  template <class Type = int>
  std::optional<Type> Value(Sql sql, const auto&... values) {
    const Json row = Row(sql, values...);
    if (row.is_null() || row.front().is_null()) return std::nullopt;
    return row.front().template get<Type>();
  }

  bool Exists(Sql sql, const auto&... values) { return !Rows(sql, values...).empty(); }

  /// Returns how many rows it changed.
  int Run(Sql sql, const auto&... values) {
    Rows(sql, values...);
    return ChangedRows();
  }

  /// How many rows all statements so far have changed.
  int TotalChanges() const;

  /// Returns the new row's id.
  int Insert(Sql sql, const auto&... values) {
    Rows(sql, values...);
    return InsertedId();
  }

 private:
  std::optional<std::filesystem::path> OpenFile();
  bool Usable(bool hadCopy, const std::optional<std::filesystem::path>& copy);
  std::optional<std::filesystem::path> NewestSoundCopy();
  enum class Moment { Start, CarryOver, Exit };
  void KeepCopy(Moment moment);
  Json Execute(Sql sql, const std::vector<Json>& values);
  int ChangedRows() const;
  int InsertedId() const;

  std::filesystem::path file;
  Schema schema;
  std::unique_ptr<SQLite::Database> database;
};

}  // namespace local_server
