#include "local_server/core/store.h"

#include <algorithm>
#include <map>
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

std::unique_ptr<SQLite::Database> Open(const std::string& name) {
  auto database =
      std::make_unique<SQLite::Database>(name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
  database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
  return database;
}

/// Failures that say the file is no database of ours. Any other, such as another server holding it, is no
/// damage and throws.
bool IsDamage(const SQLite::Exception& failure) {
  const int code = failure.getErrorCode();
  // `SQLITE_ERROR` is a missing table, since the queries here are fixed.
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_CANTOPEN || code == SQLITE_ERROR;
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

/// The server's tables, each with its columns.
std::map<std::string, std::set<std::string>> TablesOf(const Schema& schema) {
  SQLite::Database made(":memory:", SQLite::OPEN_READWRITE);
  for (const Sql statements : schema.tables) made.exec(statements.text);
  std::map<std::string, std::set<std::string>> tables;
  SQLite::Statement names(made,
                          "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  while (names.executeStep()) {
    const std::string table = names.getColumn(0).getString();
    tables[table] = ColumnsOf(made, table);
  }
  return tables;
}

bool HasTables(SQLite::Database& database) {
  return Count(database, "SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table'") > 0;
}

/// Read as a file that nothing changes meanwhile, which leaves no journal beside it, whatever its mode.
std::unique_ptr<SQLite::Database> OpenCopy(const fs::path& file) {
  std::string uri = "file:";
  for (const char character : file.string()) {
    const bool isSpecial = character == '%' || character == '?' || character == '#';
    uri += isSpecial ? fmt::format("%{:02X}", character) : std::string(1, character);
  }
  return std::make_unique<SQLite::Database>(uri + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
}

/// Nothing for a file that is missing, a folder, a link or no database. It is only read: a copy as it
/// stands, and the database with its journal.
std::unique_ptr<SQLite::Database> OpenToRead(const fs::path& file, bool isCopy) {
  if (!IsPlainFile(file)) return nullptr;
  try {
    auto database =
        isCopy ? OpenCopy(file) : std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY);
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

bool HasCopy(const fs::path& file) {
  return IsThere(CopyOf(file)) || IsThere(OlderCopyOf(file));
}

}  // namespace

bool IsSound(SQLite::Database& database, const Schema& schema) {
  try {
    if (database.execAndGet("PRAGMA quick_check").getString() != "ok") return false;
    for (const auto& [table, columns] : TablesOf(schema)) {
      if (!std::ranges::includes(ColumnsOf(database, table), columns)) return false;
    }
    for (const char* table : schema.ofEachAccount) {
      const int without = Count(database, fmt::format("SELECT COUNT(*) FROM users WHERE NOT EXISTS "
                                                      "(SELECT 1 FROM {} WHERE id_user = users.id)",
                                                      table));
      if (without > 0) return false;
    }
    return true;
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
  if (file.empty()) {
    database = Open(":memory:");
  } else {
    OpenFile();
  }
  Transact([&] {
    for (const Sql statements : this->schema.tables) database->exec(statements.text);
  });
  if (file.empty()) return;
  ReportRecovery(file, recovery);
  KeepCopy();
}

void Store::OpenFile() {
  const bool present = IsThere(file);
  const bool hadCopy = HasCopy(file);
  const std::optional<fs::path> copy = NewestSoundCopy();
  if (present && Usable(hadCopy, copy)) {
    database = Open(file.string());
    return;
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
}

/// Whether the file may stay: sound, and holding as much as its copy. A database that a start cut short
/// before it had its tables, with no copy, was never anything more.
bool Store::Usable(bool hadCopy, const std::optional<fs::path>& copy) {
  const std::unique_ptr<SQLite::Database> read = OpenToRead(file, false);
  if (!read) return false;
  if (!hadCopy && !HasTables(*read)) return true;
  return IsSound(*read, schema) && (!copy || HoldsAtLeastAsMuch(*read, *OpenCopy(*copy), schema));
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

/// With SQLite's backup, into a file of its own that becomes the copy in one step, while the last copy stays
/// as the older one.
void Store::KeepCopy() {
  const std::optional<fs::path> kept = NewestSoundCopy();
  if (!IsSound(*database, schema)) {
    fmt::print(stderr, "{} is damaged, and its copies are kept as they are\n", file.string());
    return;
  }
  if (kept && !HoldsAtLeastAsMuch(*database, *OpenCopy(*kept), schema)) {
    fmt::print(stderr, "{} holds less than {}, which is kept as it is\n", file.string(), kept->string());
    return;
  }
  const fs::path copy = CopyOf(file);
  const fs::path written = copy.string() + ".new";
  // Whatever a start cut short left there: a part of a copy, a folder or a link.
  fs::remove_all(written);
  WritePrivately(written, "");
  {
    SQLite::Database target(written.string(), SQLite::OPEN_READWRITE);
    SQLite::Backup(target, *database).executeStep();
    target.exec("PRAGMA journal_mode = DELETE");
  }
  std::error_code noCopy;
  fs::rename(copy, OlderCopyOf(file), noCopy);
  fs::rename(written, copy);
}

Store::~Store() {
  if (file.empty()) return;
  try {
    KeepCopy();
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
