#include "local_server/core/store.h"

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

std::unique_ptr<SQLite::Database> Open(const std::string& name) {
  auto database =
      std::make_unique<SQLite::Database>(name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
  database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
  return database;
}

/// Null when the file is damaged. Any other failure, such as another server holding it, is no damage and
/// throws.
std::unique_ptr<SQLite::Database> OpenIfSound(const std::filesystem::path& file) {
  try {
    std::unique_ptr<SQLite::Database> database = Open(file.string());
    if (database->execAndGet("PRAGMA quick_check").getString() == "ok") return database;
  } catch (const SQLite::Exception& failure) {
    if (failure.getErrorCode() != SQLITE_CORRUPT && failure.getErrorCode() != SQLITE_NOTADB) throw;
  }
  return nullptr;
}

/// With SQLite's backup, into a file of its own that replaces the last copy in one step.
void KeepCopy(SQLite::Database& database, const std::filesystem::path& copy) {
  const std::filesystem::path written = copy.string() + ".new";
  {
    SQLite::Database target(written.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Backup(target, database).executeStep();
  }
  std::filesystem::rename(written, copy);
}

}  // namespace

Store::Store(const std::filesystem::path& file) {
  if (file.empty()) {
    database = Open(":memory:");
    return;
  }
  if (std::filesystem::exists(file)) database = OpenIfSound(file);
  if (!database && std::filesystem::exists(file)) {
    recovery = RestoreCopy(file);
    database = OpenIfSound(file);
    // A damaged copy is no better than none.
    if (!database && recovery == Recovery::Restored) {
      std::filesystem::remove(file);
      recovery = Recovery::Lost;
    }
  }
  if (!database) database = Open(file.string());
  KeepCopy(*database, CopyOf(file));
}

Store::~Store() = default;

void Store::CreateTables(Sql statements) {
  database->exec(statements.text);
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
