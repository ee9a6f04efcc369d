/*
 * Builds GraphQL requests out of sections, asks refused reads again, and turns answers into logged
 * errors and plain values. The builders of queries and mutations end in `Document`, which pairs
 * the text with its variables. `TryReadAsync` and `MakeReadAsync` share one loop, `ReadAsync`,
 * which sends a request, judges the answer, and waits behind the connection panel before it sends
 * the same request again. What the loop gives back may still be a refusal, so readers pass it
 * through `Check` before they take data from it.
 */
#include "game/server/server_api.h"

#include "game/core/profile/profile.h"
#include "game/platform/error_log_handler.h"
#include "game/platform/player_identification.h"
#include "game/server/connection_panel.h"

namespace game::ServerApi {

int UserId() {
  return Profile::Id;
}

std::optional<std::string> SecToken() {
  return PlayerIdentification::secToken;
}

Argument User() {
  return {"id_user", UserId()};
}

Argument Token() {
  return {"sec_token", SecToken()};
}

GraphQLRequest Query(const QuerySubSection& section) {
  return Document("query { " + QuerySubSection::BuildQuerySection(section) + " }");
}

GraphQLRequest Mutation(const QuerySubSection& section) {
  return Document("mutation { " + QuerySubSection::BuildQuerySection(section) + " }");
}

GraphQLRequest CreateMultiquery(const std::vector<QuerySubSection>& sections) {
  std::string text = "query { ";
  // A space follows each section, so sections `a` and `b` give `query { a b }`.
  for (const QuerySubSection& section : sections) text += QuerySubSection::BuildQuerySection(section) + " ";
  return Document(text + "}");
}

GraphQLRequest Document(std::string text, const Arguments& variables) {
  return {std::move(text), engine::JsonValue::Object(variables)};
}

namespace {

// These answers end the asking even when nothing could be read: an error whose message is exactly
// "Unauthorized", or a maintenance notice.
bool IsFinal(const GraphQLResponse& response) {
  const bool loggedOut =
      response.errors && std::ranges::count(*response.errors, "Unauthorized", &GraphQLError::message) > 0;
  return loggedOut || !response.maintenance.empty();
}

/// Makes an answer that cannot be read a refusal, which its reader does not read.
GraphQLResponse RefusedIfUnreadable(GraphQLResponse response, const AnswerCheck& readable) {
  // Every unusable answer leaves here with an error list, which `ReadAsync` relies on when it
  // dereferences `errors`.
  if (!response.IsUsable() && !response.errors) response.errors = {{"The answer has no data"}};
  if (response.IsUsable() && readable && !readable(response))
    response.errors = {{"The answer cannot be read"}};
  return response;
}

/// `endless` asks until the server answers.
Task<GraphQLResponse> ReadAsync(GraphQLRequest request, AnswerCheck readable, RequestOptions options,
                                std::string callerName, bool endless) {
  for (int asked = 1;; ++asked) {
    // `request` and `options` are not moved from, since the next ask needs them again.
    GraphQLResponse response =
        RefusedIfUnreadable(co_await MakeRequestAsync(request, options, callerName), readable);
    if (response.IsUsable() || IsFinal(response)) co_return response;
    if (options.soloCt.stop_requested()) throw RequestCanceledException();
    // With `MOST_ASKS` at 4 and logging on, refusals 1 to 3 are warnings. A bounded read returns
    // the fourth unlogged, for its reader to log; an endless one logs it as an error and goes on,
    // with warnings again from the fifth.
    if (asked == MOST_ASKS && !endless) co_return response;
    if (asked == MOST_ASKS && options.logErrors) {
      LogErrors(response);
    } else if (options.logErrors) {
      for (const GraphQLError& error : *response.errors)
        engine::Log::Warning("{}() was refused: {}", callerName, error.message);
    }
    // The temporary `Hold` lasts until this statement ends, so it is gone before the request is
    // sent again.
    co_await ConnectionPanel::Hold().WaitForRetry(ConnectionPanel::Cause::Refused);
  }
}

}  // namespace

Task<GraphQLResponse> TryReadAsync(GraphQLRequest request, AnswerCheck readable, RequestOptions options,
                                   std::string callerName) {
  return ReadAsync(std::move(request), std::move(readable), std::move(options), std::move(callerName),
                   /*endless=*/false);
}

Task<GraphQLResponse> MakeReadAsync(GraphQLRequest request, AnswerCheck readable, RequestOptions options,
                                    std::string callerName) {
  return ReadAsync(std::move(request), std::move(readable), std::move(options), std::move(callerName),
                   /*endless=*/true);
}

void LogErrors(const GraphQLResponse& response) {
  if (!response.errors) return;
  for (const GraphQLError& error : *response.errors) {
    // A refusal that will be asked again stays out of the server's error log.
    if (response.askedAgain) {
      engine::Log::Warning("Refused, to be asked again: {}", error.message);
      continue;
    }
    engine::Log::Error("{}", error.message);
    ErrorLogHandler::ErrorLog(error.message, ErrorLogHandler::APP_ERROR);
  }
}

bool Check(const GraphQLResponse& response) {
  LogErrors(response);
  return response.IsUsable();
}

bool ReadResult(const GraphQLResponse& response, std::string_view field) {
  return ReadMember<bool>(response, field, "result");
}

}  // namespace game::ServerApi
