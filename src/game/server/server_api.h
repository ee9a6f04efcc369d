#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/server/action_key.h"
#include "game/server/graphql_request.h"
#include "game/server/graphql_response.h"
#include "game/server/query_sub_section.h"
#include "game/server/request_canceled_exception.h"

/// The pipeline that every server operation goes through, and the pieces that operations are made of.
/// Each feature adds its own operations to this namespace:
///
///     Task<bool> JoinEvent(int eventId) {
///       const QuerySubSection join{"join_event", {{"id_event", eventId}, User(), Token()}, {"result"}};
///       co_return ReadResult(co_await MakeRequestAsync(Mutation(join)), "join_event");
///     }
namespace game::ServerApi {

int UserId();
/// Nothing until the server has issued one.
std::optional<std::string> SecToken();

/// `id_user` and `sec_token`, as arguments or as variables.
Argument User();
Argument Token();

GraphQLRequest Query(const QuerySubSection& section);
GraphQLRequest Mutation(const QuerySubSection& section);
/// One query of several sections, which need aliases where they name the same field.
GraphQLRequest CreateMultiquery(const std::vector<QuerySubSection>& sections);
/// A document written out, with the values of its variables.
GraphQLRequest Document(std::string text, const Arguments& variables = {});

struct RequestOptions {
  /// Milliseconds for connecting, and as many again for the answer to begin.
  int timeout = 15000;
  /// Keeps trying behind the connection panel. Without it a failed request gives the empty response.
  bool showRetryWindow = true;
  bool logErrors = true;
  /// Cancels this request alone.
  std::stop_token soloCt;
  /// The "Idempotency-Key" of every attempt. A request that repeats an earlier one's work is given its key.
  ActionKey key;
  /// Goes out before the requests without it that wait for their turn.
  bool first = false;
};

/// Sends a request, spaced from all others, and handles retries, logout and maintenance. Fails only with
/// RequestCanceledException.
engine::Task<GraphQLResponse> MakeRequestAsync(GraphQLRequest request, RequestOptions options = {},
                                               std::string callerName = __builtin_FUNCTION());

/// How often a refused read or action is asked for before its refusal stands: each ask after the first waits
/// behind the connection panel for the player's Retry.
inline constexpr int MOST_ASKS = 4;

/// Whether an answer holds what its reader needs; an answer that cannot be read is no answer.
using AnswerCheck = std::function<bool(const GraphQLResponse&)>;

/// Whether `select(data.field)` reads as a T.
template <class T, class Select>
AnswerCheck ReadsAs(std::string field, Select select) {
  return [field = std::move(field), select](const GraphQLResponse& response) {
    try {
      engine::FromJson<T>(select(response.data[field]));
      return true;
    } catch (const engine::JsonError&) {
      return false;
    }
  };
}

/// Whether `data.field` reads as a T.
template <class T>
AnswerCheck Reads(std::string field) {
  return ReadsAs<T>(std::move(field), [](const engine::JsonValue& value) { return value; });
}

/// Whether `data.field[0]` reads as a T.
template <class T>
AnswerCheck ReadsFirst(std::string field) {
  return ReadsAs<T>(std::move(field), [](const engine::JsonValue& value) { return value.First(); });
}

/// For a read whose answer the game shows or decides by, where no fallback may stand in for what the server
/// did not say ("no quest left", "the tutorial is over"): as `MakeRequestAsync`, but a refusal, or an answer
/// that fails `readable`, is asked again behind the connection panel, up to `MOST_ASKS` times. Then the last
/// refusal is the answer: its reader logs it as the one error and gives nothing, and the screen that asked
/// says that it could not be loaded. The refusals before are warnings. It ends on the answers that restart
/// the game, a logout and maintenance, as `MakeRequestAsync` does.
engine::Task<GraphQLResponse> TryReadAsync(GraphQLRequest request, AnswerCheck readable = {},
                                           RequestOptions options = {},
                                           std::string callerName = __builtin_FUNCTION());

/// As `TryReadAsync`, for a screen that has nothing to show without the answer: asks until the server
/// answers. Only the `MOST_ASKS`th refusal in a row is an error.
engine::Task<GraphQLResponse> MakeReadAsync(GraphQLRequest request, AnswerCheck readable = {},
                                            RequestOptions options = {},
                                            std::string callerName = __builtin_FUNCTION());

/// Cancels every request made so far, and those made from now on until `Open`: what the game that is ending
/// still asks for during its restart is dropped, and never reaches the server without a player.
void Reset();
/// Lets requests go out again, for the start-up that follows a reset.
void Open();

/// How many requests that may show the retry window have not ended yet.
int RunningRequests();

/// Writes the response's errors to the log and to the server's error log.
void LogErrors(const GraphQLResponse& response);

/// Whether the response is usable; logs its errors when it is not.
bool Check(const GraphQLResponse& response);

// The readers give their fallback when `Check` fails or the value cannot be read, and log either. Ask for a
// std::optional to tell that from an empty value.

/// `data.field` as a whole.
template <class T>
T Read(const GraphQLResponse& response, std::string_view field, T fallback = {}) {
  return Check(response) ? response.GetDataAs<T>(field, std::move(fallback)) : std::move(fallback);
}

/// `data.field[0]`.
template <class T>
T ReadFirst(const GraphQLResponse& response, std::string_view field, T fallback = {}) {
  return Check(response) ? response.GetDataFieldAs<T>(field, std::move(fallback)) : std::move(fallback);
}

/// `data.field.member`.
template <class T>
T ReadMember(const GraphQLResponse& response, std::string_view field, std::string_view member,
             T fallback = {}) {
  return Check(response) ? response.GetDataMemberAs<T>(field, member, std::move(fallback))
                         : std::move(fallback);
}

template <class T>
std::vector<T> ReadList(const GraphQLResponse& response, std::string_view field) {
  return Read<std::vector<T>>(response, field);
}

/// `data.field.result`, or false.
bool ReadResult(const GraphQLResponse& response, std::string_view field);

}  // namespace game::ServerApi
