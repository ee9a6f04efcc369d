#include "local_server/core/store.h"

#include <SQLiteCpp/SQLiteCpp.h>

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

}  // namespace

Store::Store(const std::filesystem::path& file)
    : database(std::make_unique<SQLite::Database>(file.empty() ? ":memory:" : file.string(),
                                                  SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                  BUSY_TIMEOUT_MS)) {
  database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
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
