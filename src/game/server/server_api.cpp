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
  for (const QuerySubSection& section : sections) text += QuerySubSection::BuildQuerySection(section) + " ";
  return Document(text + "}");
}

GraphQLRequest Document(std::string text, const Arguments& variables) {
  return {std::move(text), engine::JsonValue::Object(variables)};
}

Task<GraphQLResponse> MakeReadAsync(GraphQLRequest request, RequestOptions options, std::string callerName) {
  for (;;) {
    GraphQLResponse response = co_await MakeRequestAsync(request, options, callerName);
    const bool loggedOut =
        response.errors && std::ranges::count(*response.errors, "Unauthorized", &GraphQLError::message) > 0;
    if (response.IsUsable() || loggedOut || !response.maintenance.empty()) co_return response;
    if (options.soloCt.stop_requested()) throw RequestCanceledException();
    if (options.logErrors) LogErrors(response);
    co_await ConnectionPanel::Hold().WaitForRetry();
  }
}

void LogErrors(const GraphQLResponse& response) {
  if (!response.errors) return;
  for (const GraphQLError& error : *response.errors) {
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
