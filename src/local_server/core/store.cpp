#include "local_server/core/store.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "local_server/core/data_files.h"

namespace local_server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

void Bind(SQLite::Statement& statement, int index, const Json& value) {
  if (value.is_null()) return statement.bind(index);
  if (value.is_boolean()) return statement.bind(index, value.get<bool>() ? 1 : 0);
  if (value.is_number_integer()) return statement.bind(index, value.get<std::int64_t>());
  if (value.is_number()) return statement.bind(index, value.get<double>());
  statement.bind(index, value.is_string() ? value.get<std::string>() : value.dump());
}

Json ToJson(const SQLite::Column& column) {
  if (column.isNull()) return nullptr;
  if (column.isInteger()) return column.getInt64();
  if (column.isFloat()) return column.getDouble();
  return column.getString();
}

namespace fs = std::filesystem;

/// With the checks of foreign keys off, which `Store` turns on once the tables are up to date.
std::unique_ptr<SQLite::Database> Open(const std::string& name) {
  auto database =
      std::make_unique<SQLite::Database>(name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
  database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  return database;
}

/// Failures that say the file is no database of ours. Any other, such as another server holding it, is no
/// damage and throws.
bool IsDamage(const SQLite::Exception& failure) {
  const int code = failure.getErrorCode();
  // `SQLITE_ERROR` is a missing table, since the queries here are fixed, and `SQLITE_CONSTRAINT` a row that
  // does not fit the tables of this version.
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT;
}

bool IsPlainFile(const fs::path& file) {
  std::error_code missing;
  return fs::is_regular_file(fs::symlink_status(file, missing));
}

bool IsThere(const fs::path& file) {
  std::error_code missing;
  return fs::exists(fs::symlink_status(file, missing));
}

int Count(SQLite::Database& database, const std::string& sql) {
  return database.execAndGet(sql).getInt();
}

std::set<std::string> ColumnsOf(SQLite::Database& database, const std::string& table) {
  std::set<std::string> columns;
  SQLite::Statement statement(database, "SELECT name FROM pragma_table_info(?)");
  statement.bind(1, table);
  while (statement.executeStep()) columns.insert(statement.getColumn(0).getString());
  return columns;
}

struct Table {
  /// Makes it STRICT, so that SQLite refuses a value of another type, and its integrity check finds one.
  std::string sql;
  std::set<std::string> columns;
};

using Tables = std::map<std::string, Table>;

Tables MakeTables(const Schema& schema) {
  SQLite::Database made(":memory:", SQLite::OPEN_READWRITE);
  for (const Sql statements : schema.tables) made.exec(statements.text);
  Tables tables;
  SQLite::Statement list(made, R"(SELECT made.name, made.sql, listed.strict FROM sqlite_schema AS made
                                  JOIN pragma_table_list AS listed ON listed.name = made.name AND listed.schema = 'main'
                                  WHERE made.type = 'table' AND made.name NOT LIKE 'sqlite_%')");
  while (list.executeStep()) {
    const std::string name = list.getColumn(0).getString();
    const std::string strict = list.getColumn(2).getInt() != 0 ? "" : " STRICT";
    tables[name] = {list.getColumn(1).getString() + strict, ColumnsOf(made, name)};
  }
  return tables;
}

/// The server's tables, by name. Made once for each schema, since a start judges several files.
const Tables& TablesOf(const Schema& schema) {
  static std::mutex turn;
  static std::map<std::vector<const char*>, Tables> made;
  std::vector<const char*> statements;
  for (const Sql sql : schema.tables) statements.push_back(sql.text);
  const std::scoped_lock lock(turn);
  const auto [found, isNew] = made.try_emplace(statements);
  if (isNew) found->second = MakeTables(schema);
  return found->second;
}

/// What follows the table's name, which a rename leaves as it is.
std::string_view Body(std::string_view sql) {
  return sql.substr(std::min(sql.find('('), sql.size()));
}

std::optional<std::string> StoredSql(SQLite::Database& database, const std::string& table) {
  SQLite::Statement statement(database, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?");
  statement.bind(1, table);
  if (!statement.executeStep()) return std::nullopt;
  return statement.getColumn(0).getString();
}

/// Whether a table is of another form than this version makes, such as one of an earlier version.
bool IsOfAnotherForm(SQLite::Database& database, const Tables& tables) {
  return std::ranges::any_of(tables, [&](const auto& table) {
    const std::optional<std::string> stored = StoredSql(database, table.first);
    return stored && Body(*stored) != Body(table.second.sql);
  });
}

/// Into a new table of this version's form, with each row, under the same name. Throws `SQLITE_CONSTRAINT`
/// for a row that does not fit.
void Rebuild(SQLite::Database& database, const std::string& name, const Table& table) {
  const std::string rebuilt = "rebuilt_" + name;
  std::string columns;
  for (const std::string& column : table.columns) columns += (columns.empty() ? "\"" : ", \"") + column + '"';
  database.exec(fmt::format(R"(CREATE TABLE "{}" {})", rebuilt, Body(table.sql)));
  database.exec(fmt::format(R"(INSERT INTO "{}" ({}) SELECT {} FROM "{}")", rebuilt, columns, columns, name));
  // The number that AUTOINCREMENT gave last, which may be more than any left.
  std::optional<std::int64_t> sequence;
  if (database.tableExists("sqlite_sequence")) {
    SQLite::Statement last(database, "SELECT seq FROM sqlite_sequence WHERE name = ?");
    last.bind(1, name);
    if (last.executeStep()) sequence = last.getColumn(0).getInt64();
  }
  database.exec(fmt::format(R"(DROP TABLE "{}")", name));
  database.exec(fmt::format(R"(ALTER TABLE "{}" RENAME TO "{}")", rebuilt, name));
  if (sequence) {
    SQLite::Statement keep(database, "UPDATE sqlite_sequence SET seq = MAX(seq, ?) WHERE name = ?");
    keep.bind(1, *sequence);
    keep.bind(2, name);
    keep.exec();
  }
}

/// Makes the tables that the database lacks, carries those of another form over into this version's, and runs
/// the statements of the schema for the rest, such as indexes. New and earlier files come out alike. Runs
/// with the checks of foreign keys off, since a table that others refer to is dropped and made again.
void BringUpToDate(SQLite::Database& database, const Schema& schema) {
  for (const auto& [name, table] : TablesOf(schema)) {
    const std::optional<std::string> stored = StoredSql(database, name);
    if (!stored) {
      database.exec(table.sql);
    } else if (Body(*stored) != Body(table.sql)) {
      Rebuild(database, name, table);
    }
  }
  for (const Sql statements : schema.tables) database.exec(statements.text);
}

bool HasTables(SQLite::Database& database) {
  return Count(database, "SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table'") > 0;
}

/// Read as a file that nothing changes meanwhile, which leaves no journal beside it, whatever its mode.
std::unique_ptr<SQLite::Database> OpenAsItStands(const fs::path& file) {
  std::string uri = "file:";
  for (const char character : file.string()) {
    const bool isSpecial = character == '%' || character == '?' || character == '#';
    uri += isSpecial ? fmt::format("%{:02X}", character) : std::string(1, character);
  }
  return std::make_unique<SQLite::Database>(uri + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
}

/// Nothing for a file that is missing, a folder, a link or no database. It is only read: a copy as it
/// stands, and the database with the journal that a launch cut short left, or else as it stands too, so that
/// no journal is made beside a file that may be moved aside.
std::unique_ptr<SQLite::Database> OpenToRead(const fs::path& file, bool isCopy) {
  if (!IsPlainFile(file)) return nullptr;
  try {
    const bool withJournal = !isCopy && IsThere(file.string() + "-wal");
    auto database = withJournal ? std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY)
                                : OpenAsItStands(file);
    // Reading the header tells a file that is no database.
    database->execAndGet("PRAGMA schema_version");
    return database;
  } catch (const SQLite::Exception& failure) {
    if (!IsDamage(failure)) throw;
    return nullptr;
  }
}

std::unique_ptr<SQLite::Database> OpenIfSound(const fs::path& file, const Schema& schema, bool isCopy) {
  std::unique_ptr<SQLite::Database> database = OpenToRead(file, isCopy);
  return database && IsSound(*database, schema) ? std::move(database) : nullptr;
}

bool EachAccountHasItsRows(SQLite::Database& database, const Schema& schema) {
  return std::ranges::all_of(schema.ofEachAccount, [&](const char* table) {
    return Count(database, fmt::format("SELECT COUNT(*) FROM users WHERE NOT EXISTS "
                                       "(SELECT 1 FROM {} WHERE id_user = users.id)",
                                       table)) == 0;
  });
}

/// Whether every value of the column lies in its range, for the game reads no other.
bool KeepsTo(SQLite::Database& database, const Range& range) {
  std::string rows;
  for (const auto& [column, value] : range.where) rows += fmt::format(R"( AND "{}" = ?)", column);
  SQLite::Statement outside(
      database,
      fmt::format(R"(SELECT EXISTS (SELECT 1 FROM "{}" WHERE ("{}" IS NULL OR "{}" NOT BETWEEN ? AND ?){}))",
                  range.table, range.column, range.column, rows));
  outside.bind(1, range.least);
  outside.bind(2, range.most);
  int index = 2;
  for (const auto& [column, value] : range.where) Bind(outside, ++index, value);
  outside.executeStep();
  return outside.getColumn(0).getInt() == 0;
}

bool HasCopy(const fs::path& file) {
  return IsThere(CopyOf(file)) || IsThere(OlderCopyOf(file));
}

}  // namespace

bool IsSound(SQLite::Database& database, const Schema& schema) {
  try {
    // Judged in memory, where SQLite checks CHECK constraints too, and which leaves nothing beside the file.
    SQLite::Database judged(":memory:", SQLite::OPEN_READWRITE);
    SQLite::Backup(judged, database).executeStep();
    const Tables& tables = TablesOf(schema);
    for (const auto& [name, table] : tables) {
      if (!std::ranges::includes(ColumnsOf(judged, name), table.columns)) return false;
    }
    // A save of an earlier version is sound when each of its rows fits the tables that it is carried into.
    if (IsOfAnotherForm(judged, tables)) BringUpToDate(judged, schema);
    // Unlike the quick check, this one finds a value of a wrong type, a NULL and a broken CHECK.
    return judged.execAndGet("PRAGMA integrity_check").getString() == "ok" &&
           std::ranges::all_of(schema.ranges, [&](const Range& range) { return KeepsTo(judged, range); }) &&
           EachAccountHasItsRows(judged, schema);
  } catch (const SQLite::Exception& failure) {
    if (!IsDamage(failure)) throw;
    return false;
  }
}

bool HoldsAtLeastAsMuch(SQLite::Database& database, SQLite::Database& other, const Schema& schema) {
  return std::ranges::all_of(schema.progress, [&](const char* table) {
    const std::string rows = fmt::format("SELECT COUNT(*) FROM {}", table);
    return Count(database, rows) >= Count(other, rows);
  });
}

Store::Store(const fs::path& file, Schema schema) : file(file), schema(std::move(schema)) {
  std::optional<fs::path> restoredFrom;
  if (file.empty()) {
    database = Open(":memory:");
  } else {
    restoredFrom = OpenFile();
    ReportRecovery(file, recovery);
  }
  // The copy that the file came back from holds it already, and the older one, which it did not come back
  // from, is kept.
  const bool keepsCopies = file.empty() || restoredFrom == CopyOf(file);
  // A save of an earlier version is kept as it was before it is carried over.
  const bool carriedOver = HasTables(*database) && IsOfAnotherForm(*database, TablesOf(this->schema));
  if (carriedOver && !keepsCopies) KeepCopy(Moment::CarryOver);
  Transact([&] { BringUpToDate(*database, this->schema); });
  database->exec("PRAGMA foreign_keys = ON");
  if (!carriedOver && !keepsCopies) KeepCopy(Moment::Start);
}

/// Returns the copy that took the file's place, if one did.
std::optional<fs::path> Store::OpenFile() {
  const bool present = IsThere(file);
  const bool hadCopy = HasCopy(file);
  const std::optional<fs::path> copy = NewestSoundCopy();
  if (present && Usable(hadCopy, copy)) {
    database = Open(file.string());
    return std::nullopt;
  }
  if (present) MoveAside(file);
  if (present || hadCopy) recovery = hadCopy ? Recovery::CopyDamaged : Recovery::Lost;
  if (copy) {
    PutInPlace(*copy, file);
    recovery = Recovery::Restored;
  } else {
    WritePrivately(file, "");
  }
  database = Open(file.string());
  return copy;
}

/// Whether the file may stay: sound, and holding as much as its copy. A database that a start cut short
/// before it had its tables, with no copy, was never anything more.
bool Store::Usable(bool hadCopy, const std::optional<fs::path>& copy) {
  const std::unique_ptr<SQLite::Database> read = OpenToRead(file, false);
  if (!read) return false;
  if (!hadCopy && !HasTables(*read)) return true;
  return IsSound(*read, schema) && (!copy || HoldsAtLeastAsMuch(*read, *OpenAsItStands(*copy), schema));
}

/// The copy that holds the most, the newer of two that are alike or that each hold more of something.
/// Copies that are not sound are moved aside first, so that nothing is written in their place.
std::optional<fs::path> Store::NewestSoundCopy() {
  std::vector<std::pair<fs::path, std::unique_ptr<SQLite::Database>>> sound;
  for (const fs::path& copy : {CopyOf(file), OlderCopyOf(file)}) {
    if (!IsThere(copy)) continue;
    if (std::unique_ptr<SQLite::Database> read = OpenIfSound(copy, schema, true)) {
      sound.emplace_back(copy, std::move(read));
    } else {
      MoveAside(copy);
    }
  }
  if (sound.empty()) return std::nullopt;
  const auto& [newer, newerRead] = sound.front();
  const auto& [older, olderRead] = sound.back();
  const bool olderHoldsMore = HoldsAtLeastAsMuch(*olderRead, *newerRead, schema) &&
                              !HoldsAtLeastAsMuch(*newerRead, *olderRead, schema);
  return olderHoldsMore ? older : newer;
}

/// With SQLite's backup, into a file of its own that becomes the copy in one step. Only a start moves the
/// copy that it found to the older one, so that the older one always comes from an earlier launch: whatever
/// damage this launch does that no check sees reaches the newer copy alone. A save that is carried over is
/// kept as the older copy, which outlasts the exit of the launch that carried it over.
void Store::KeepCopy(Moment moment) {
  const std::optional<fs::path> kept = NewestSoundCopy();
  if (!IsSound(*database, schema)) {
    fmt::print(stderr, "{} is damaged, and its copies are kept as they are\n", file.string());
    return;
  }
  if (kept && !HoldsAtLeastAsMuch(*database, *OpenAsItStands(*kept), schema)) {
    fmt::print(stderr, "{} holds less than {}, which is kept as it is\n", file.string(), kept->string());
    return;
  }
  const fs::path copy = moment == Moment::CarryOver ? OlderCopyOf(file) : CopyOf(file);
  const fs::path written = CopyOf(file).string() + ".new";
  // Whatever a start cut short left there: a part of a copy, a folder or a link.
  fs::remove_all(written);
  WritePrivately(written, "");
  {
    SQLite::Database target(written.string(), SQLite::OPEN_READWRITE);
    SQLite::Backup(target, *database).executeStep();
    target.exec("PRAGMA journal_mode = DELETE");
  }
  std::error_code noCopy;
  if (moment == Moment::Start) fs::rename(copy, OlderCopyOf(file), noCopy);
  fs::rename(written, copy);
}

Store::~Store() {
  if (file.empty()) return;
  try {
    KeepCopy(Moment::Exit);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "No copy of {} was made at the exit: {}\n", file.string(), failure.what());
  }
}

void Store::Transact(const std::function<void()>& work) {
  SQLite::Transaction transaction(*database);
  work();
  transaction.commit();
}

Json Store::Execute(Sql sql, const std::vector<Json>& values) {
  SQLite::Statement statement(*database, sql.text);
  int index = 0;
  for (const Json& value : values) Bind(statement, ++index, value);

  Json rows = Json::array();
  while (statement.executeStep()) {
    Json& row = rows.emplace_back(Json::object());
    for (int column = 0; column < statement.getColumnCount(); ++column) {
      row[statement.getColumnName(column)] = ToJson(statement.getColumn(column));
    }
  }
  return rows;
}

int Store::ChangedRows() const {
  return database->getChanges();
}

int Store::TotalChanges() const {
  return database->getTotalChanges();
}

int Store::InsertedId() const {
  return static_cast<int>(database->getLastInsertRowid());
}

}  // namespace local_server
