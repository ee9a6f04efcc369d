#include "local_server/core/backend.h"

#include "local_server/core/data_files.h"
#include "local_server/core/secrets.h"
#include "local_server/features/accounts.h"

namespace local_server {
namespace {

constexpr const char* SETTINGS_FILE = "settings.yaml";
constexpr const char* DATABASE_FILE = "server.db";

/// Empty if there is no data folder. Checks every file before either is read, so that a refusal changes none.
std::filesystem::path PreparedFolder(const Options& options) {
  if (!options.dataDir.empty())
    PrepareFolder(options.dataDir,
                  {{.name = DATABASE_FILE, .writtenInPlace = true}, {.name = SETTINGS_FILE}});
  return options.dataDir;
}

std::filesystem::path FileIn(const std::filesystem::path& folder, const char* name) {
  return folder.empty() ? folder : folder / name;
}

/// A data file, opened as `File`. A failure that says nothing of what it holds or of rights, such as a full
/// disk or a folder in the place of its journal, is told by the file's name.
template <class File>
File Opened(const std::filesystem::path& path, auto&&... arguments) {
  try {
    return File(path, std::forward<decltype(arguments)>(arguments)...);
  } catch (const std::exception& failure) {
    if (path.empty()) throw;
    throw CannotOpen(path, failure.what());
  }
}

/// Long enough for a player to press RETRY after a lost answer, short enough that the table stays small.
constexpr Seconds KEPT_ANSWER_SECONDS = DAY;
/// Beyond these a player's oldest answers go, so that no player can fill the disk within the day.
constexpr int KEPT_ANSWERS_PER_PLAYER = 1000;

/// Answers used to be kept by key alone; those of the last day are all that the change forgets.
constexpr Sql ANSWERS_TABLE = R"(
  DROP TABLE IF EXISTS answered_requests;
  CREATE TABLE IF NOT EXISTS kept_answers (
    id_user INTEGER NOT NULL, repeat_key TEXT NOT NULL, document TEXT NOT NULL, answer TEXT NOT NULL,
    answered INTEGER NOT NULL, PRIMARY KEY (id_user, repeat_key));
  CREATE INDEX IF NOT EXISTS kept_answers_by_time ON kept_answers (answered);
  CREATE INDEX IF NOT EXISTS kept_answers_by_user ON kept_answers (id_user))";

/// With the ranges of the values, when there is a world to take them from.
Schema SchemaOf(const Features& features, const std::optional<World>& world) {
  Schema schema = features.schema;
  schema.tables.insert(schema.tables.begin(), ANSWERS_TABLE);
  if (world) features.ranges(*world, schema.ranges);
  return schema;
}

/// Read at once for a data folder, whose files are judged by the world's tables. Otherwise the first request
/// reads it.
std::optional<World> WorldToJudgeBy(const Options& options) {
  if (options.dataDir.empty()) return std::nullopt;
  return std::optional<World>(std::in_place, options.contentDir);
}

/// A known key with another document: a client fault, which doing the request again would hide.
struct KeyReused : RequestError {
  KeyReused() : RequestError("The Idempotency-Key was sent before with another request") {}
};
constexpr int UNPROCESSABLE = 422;

Json Failure(std::string_view message) {
  return {{"errors", ListOf({{"message", message}})}};
}

std::string Text(const Json& response) {
  return response.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The player whose answer may be kept for when the request comes again: all its operations are theirs, and
/// none answers a secret.
std::optional<int> Keeper(const Features& features, const graphql::Request& request,
                          const std::vector<int>& users) {
  for (std::size_t i = 0; i < users.size(); ++i) {
    const graphql::Field& operation = request.operations[i];
    if (users[i] == 0 || users[i] != users.front() ||
        !features.Find(operation.name, operation.arguments).keepsAnswer)
      return std::nullopt;
  }
  return users.empty() ? std::nullopt : std::optional(users.front());
}

std::optional<Json> EarlierAnswer(Context& context, int user, const RepeatKey& repeatKey) {
  const Json earlier = context.db.Row(
      "SELECT document, answer FROM kept_answers WHERE id_user = ? AND repeat_key = ? AND answered > ?", user,
      repeatKey.key, context.now - KEPT_ANSWER_SECONDS);
  if (earlier.is_null()) return std::nullopt;
  if (earlier.at("document") != repeatKey.document) throw KeyReused();
  return Json::parse(earlier.at("answer").get<std::string>());
}

void KeepAnswer(Context& context, int user, const RepeatKey& repeatKey, const Json& response) {
  context.db.Run("DELETE FROM kept_answers WHERE answered <= ?", context.now - KEPT_ANSWER_SECONDS);
  context.db.Run("INSERT OR REPLACE INTO kept_answers VALUES (?, ?, ?, ?, ?)", user, repeatKey.key,
                 repeatKey.document, Text(response), context.now);
  context.db.Run(R"(DELETE FROM kept_answers WHERE id_user = ?1 AND rowid <= (
                      SELECT rowid FROM kept_answers WHERE id_user = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2))",
                 user, KEPT_ANSWERS_PER_PLAYER);
}

/// What a request under `key` was answered, for a game that lost the answer and was refused when it asked
/// again: nothing when no such request changed anything lately. The answer goes as its text, as it went then.
Json KeptAnswer(Call& call) {
  const Json kept =
      call.db.Row("SELECT answer FROM kept_answers WHERE id_user = ? AND repeat_key = ? AND answered > ?",
                  call.user, Digest(call.Text("key")), call.now - KEPT_ANSWER_SECONDS);
  return {{"answer", kept.is_null() ? Json() : kept.at("answer")}};
}

Features WithKeptAnswers(Features features) {
  features.Operation("keptAnswer", KeptAnswer);
  return features;
}

}  // namespace

RepeatKey::RepeatKey(std::string_view idempotencyKey, std::string_view body) {
  if (idempotencyKey.empty()) return;
  key = Digest(idempotencyKey);
  document = Digest(body);
}

Backend::Backend(const Options& options)
    : options(options),
      features(WithKeptAnswers(AllFeatures())),
      folder(PreparedFolder(options)),
      settings(Opened<SettingsFile>(FileIn(folder, SETTINGS_FILE))),
      world(WorldToJudgeBy(options)),
      store(Opened<Store>(FileIn(folder, DATABASE_FILE), SchemaOf(features, world))),
      random({options.seed.value_or(std::random_device()())}) {}

Answered Backend::Answer(const graphql::Request& request, std::optional<int> trustedUser,
                         const RepeatKey& repeatKey) {
  Answered answered;
  Json response{{"data", Json::object()}};
  try {
    if (request.error) throw RequestError(*request.error);
    Transact([&](Context& context) {
      // Before anything is looked up, so that a token that is no longer good gets no earlier answer.
      const std::vector<int> users = Users(context, request, trustedUser);
      const std::optional<int> keeper = repeatKey.empty() ? std::nullopt : Keeper(features, request, users);
      if (keeper) {
        if (std::optional<Json> earlier = EarlierAnswer(context, *keeper, repeatKey)) {
          response = std::move(*earlier);
          return;
        }
      }
      const int changesBefore = context.db.TotalChanges();
      for (std::size_t i = 0; i < users.size(); ++i) {
        const graphql::Field& operation = request.operations[i];
        response["data"][operation.alias] = Resolve(context, operation, users[i]);
      }
      // A request that changed nothing may as well be answered afresh.
      if (keeper && context.db.TotalChanges() != changesBefore)
        KeepAnswer(context, *keeper, repeatKey, response);
    });
  } catch (const KeyReused& error) {
    answered.status = UNPROCESSABLE;
    response = Failure(error.what());
  } catch (const RequestError& error) {
    response = Failure(error.what());
  } catch (const std::exception& failure) {
    fmt::print(stderr, "The local server failed: {}\n", failure.what());
    response = Failure("Internal server error");
  }
  if (const std::string notice = MaintenanceNotice(request); !notice.empty())
    response["maintenance"] = notice;
  answered.json = Text(response);
  return answered;
}

std::vector<int> Backend::Users(Context& context, const graphql::Request& request,
                                std::optional<int> trustedUser) const {
  std::vector<int> users;
  for (const graphql::Field& operation : request.operations) {
    const Call call{{context, 0}, operation.arguments};
    const bool needsToken = features.Find(operation.name, operation.arguments).needsToken;
    users.push_back(!needsToken ? 0 : trustedUser ? *trustedUser : Authenticate(call));
  }
  return users;
}

Json Backend::Resolve(Context& context, const graphql::Field& operation, int user) const {
  Call call{{context, user}, operation.arguments};
  return graphql::Select(features.Find(operation.name, operation.arguments).resolve(call), operation);
}

std::string Backend::MaintenanceNotice(const graphql::Request& request) {
  // The notice makes the game restart, and a starting game learns of the maintenance from `appInfo`'s rows.
  if (!request.operations.empty() && request.operations.front().name == "appInfo") return {};
  const std::scoped_lock lock(turn);
  return settings.Current().maintenance;
}

void Backend::Transact(const std::function<void(Context&)>& work) {
  const std::scoped_lock lock(turn);
  if (!world) world.emplace(options.contentDir);
  const auto now = std::chrono::floor<std::chrono::seconds>(options.wallClock().time_since_epoch());
  Context context{store, *world, settings.Current(), features, random, now.count()};
  store.Transact([&] { work(context); });
}

void Backend::LoadContent() {
  World loaded(options.contentDir);
  const std::scoped_lock lock(turn);
  world = std::move(loaded);
}

void Backend::ChangeSettings(const std::function<void(Settings&)>& change) {
  const std::scoped_lock lock(turn);
  Settings changed = settings.Current();
  change(changed);
  settings.Save(changed);
}

}  // namespace local_server
