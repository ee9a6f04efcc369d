#include "local_server/core/backend.h"

#include "local_server/core/secrets.h"
#include "local_server/features/accounts.h"

namespace local_server {
namespace {

/// Empty if there is no data folder.
std::filesystem::path DataFile(const Options& options, const char* name) {
  if (options.dataDir.empty()) return {};
  std::filesystem::create_directories(options.dataDir);
  return options.dataDir / name;
}

/// Long enough for a player to press RETRY after a lost answer, short enough that the table stays small.
constexpr Seconds KEPT_ANSWER_SECONDS = DAY;

constexpr Sql ANSWERS_TABLE = R"(
  CREATE TABLE IF NOT EXISTS answered_requests (
    repeat_key TEXT PRIMARY KEY, answer TEXT NOT NULL, answered INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS answered_requests_by_time ON answered_requests (answered))";

Json Failure(std::string_view message) {
  return {{"errors", ListOf({{"message", message}})}};
}

std::string Text(const Json& response) {
  return response.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> EarlierAnswer(Context& context, const std::string& repeatKey) {
  if (repeatKey.empty()) return std::nullopt;
  const std::optional<std::string> answer = context.db.Value<std::string>(
      "SELECT answer FROM answered_requests WHERE repeat_key = ? AND answered > ?", repeatKey,
      context.now - KEPT_ANSWER_SECONDS);
  if (!answer) return std::nullopt;
  return Json::parse(*answer);
}

void KeepAnswer(Context& context, const std::string& repeatKey, const Json& response) {
  context.db.Run("DELETE FROM answered_requests WHERE answered <= ?", context.now - KEPT_ANSWER_SECONDS);
  context.db.Run("INSERT OR REPLACE INTO answered_requests VALUES (?, ?, ?)", repeatKey, Text(response),
                 context.now);
}

/// Sign-in answers carry a token, which the server never keeps in the clear: those are answered afresh.
bool MayKeepAnswer(const Features& features, const graphql::Request& request) {
  return std::ranges::all_of(request.operations, [&](const graphql::Field& operation) {
    return features.Find(operation.name, operation.arguments).needsToken;
  });
}

}  // namespace

std::string RepeatKey(std::string_view idempotencyKey, std::string_view body) {
  if (idempotencyKey.empty()) return {};
  return Digest(fmt::format("{}\n{}", idempotencyKey, body));
}

Backend::Backend(const Options& options)
    : options(options),
      settings(DataFile(options, "settings.yaml")),
      store(DataFile(options, "server.db")),
      random({options.seed.value_or(std::random_device()())}) {
  store.Transact([&] {
    store.CreateTables(ANSWERS_TABLE);
    for (const Sql statements : features.tables) store.CreateTables(statements);
  });
}

std::string Backend::Answer(const graphql::Request& request, std::optional<int> trustedUser,
                            const std::string& repeatKey) {
  Json response{{"data", Json::object()}};
  try {
    if (request.error) throw RequestError(*request.error);
    Transact([&](Context& context) {
      if (std::optional<Json> earlier = EarlierAnswer(context, repeatKey)) {
        response = std::move(*earlier);
        return;
      }
      const int changesBefore = context.db.TotalChanges();
      for (const graphql::Field& operation : request.operations) {
        response["data"][operation.alias] = Resolve(context, operation, trustedUser);
      }
      // A request that changed nothing may as well be answered afresh.
      if (!repeatKey.empty() && context.db.TotalChanges() != changesBefore &&
          MayKeepAnswer(features, request))
        KeepAnswer(context, repeatKey, response);
    });
  } catch (const RequestError& error) {
    response = Failure(error.what());
  } catch (const std::exception& failure) {
    fmt::print(stderr, "The local server failed: {}\n", failure.what());
    response = Failure("Internal server error");
  }
  if (const std::string notice = MaintenanceNotice(request); !notice.empty())
    response["maintenance"] = notice;
  return Text(response);
}

Json Backend::Resolve(Context& context, const graphql::Field& operation,
                      std::optional<int> trustedUser) const {
  const Features::Handler& handler = features.Find(operation.name, operation.arguments);
  Call call{{context, 0}, operation.arguments};
  if (handler.needsToken) call.user = trustedUser ? *trustedUser : Authenticate(call);
  return graphql::Select(handler.resolve(call), operation);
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
