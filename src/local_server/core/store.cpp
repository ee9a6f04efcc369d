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

/// Nothing if the database lacks the schema.
std::optional<int> OpenedAccounts(SQLite::Database& database, Sql accounts) {
  try {
    return database.execAndGet(accounts.text).getInt();
  } catch (const SQLite::Exception& failure) {
    if (!IsDamage(failure)) throw;
    return std::nullopt;
  }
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

/// A database in a file, and how many accounts it holds if it is sound and has the schema.
struct Opened {
  std::unique_ptr<SQLite::Database> database;
  std::optional<int> accounts;
};

/// Nothing for a file that is missing, a folder, a link or damaged. A copy is only read.
Opened OpenIfSound(const fs::path& file, Sql accounts, bool isCopy = false) {
  if (!IsPlainFile(file)) return {};
  Opened opened;
  try {
    opened.database = isCopy ? OpenCopy(file) : Open(file.string());
    if (opened.database->execAndGet("PRAGMA quick_check").getString() != "ok") return {};
  } catch (const SQLite::Exception& failure) {
    if (!IsDamage(failure)) throw;
    return {};
  }
  opened.accounts = OpenedAccounts(*opened.database, accounts);
  return opened;
}

/// How many accounts the sound copy holds that holds most, the newer of two alike first.
std::optional<std::pair<int, fs::path>> SoundestCopy(const fs::path& file, Sql accounts) {
  std::optional<std::pair<int, fs::path>> soundest;
  for (const fs::path& copy : {CopyOf(file), OlderCopyOf(file)}) {
    const std::optional<int> held = OpenIfSound(copy, accounts, true).accounts;
    if (held && (!soundest || *held > soundest->first)) soundest.emplace(*held, copy);
  }
  return soundest;
}

bool HasCopy(const fs::path& file) {
  std::error_code missing;
  return fs::exists(fs::symlink_status(CopyOf(file), missing)) ||
         fs::exists(fs::symlink_status(OlderCopyOf(file), missing));
}

}  // namespace

Store::Store(const fs::path& file, Sql accounts) : file(file), accounts(accounts) {
  if (file.empty()) {
    database = Open(":memory:");
    return;
  }
  OpenFile();
  ReportRecovery(file, recovery);
  KeepCopy();
}

void Store::OpenFile() {
  std::error_code missing;
  const bool present = fs::exists(fs::symlink_status(file, missing));
  if (present) {
    Opened opened = OpenIfSound(file, accounts);
    const std::optional<std::pair<int, fs::path>> copy = SoundestCopy(file, accounts);
    // A database that a start cut short before it had its tables, with no copy, was never anything more.
    const bool isNew = opened.database && !opened.accounts && !HasCopy(file);
    const bool lostItsAccounts = opened.accounts == 0 && copy && copy->first > 0;
    if (isNew || (opened.accounts && !lostItsAccounts)) {
      database = std::move(opened.database);
      return;
    }
    opened.database.reset();
    MoveAside(file);
  }
  if (present || HasCopy(file)) Restore();
  if (database) return;
  WritePrivately(file, "");
  database = Open(file.string());
}

/// Only a copy that reads well takes the file's place.
void Store::Restore() {
  const std::optional<std::pair<int, fs::path>> copy = SoundestCopy(file, accounts);
  recovery = HasCopy(file) ? Recovery::CopyDamaged : Recovery::Lost;
  if (!copy) return;
  PutInPlace(copy->second, file);
  database = OpenIfSound(file, accounts).database;
  if (database) recovery = Recovery::Restored;
}

/// With SQLite's backup, into a file of its own that becomes the copy in one step, while the last copy stays
/// as the older one.
void Store::KeepCopy() {
  // A database that has no tables yet holds nothing.
  const int held = OpenedAccounts(*database, accounts).value_or(0);
  if (const std::optional<std::pair<int, fs::path>> copy = SoundestCopy(file, accounts);
      copy && held < copy->first) {
    fmt::print(stderr, "{} holds fewer accounts than {}, which is kept as it is\n", file.string(),
               copy->second.string());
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
