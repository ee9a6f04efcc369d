#include <cmath>
#include <limits>

#include "engine/core/type_name.h"
#include "engine/io/encoding.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/startup/ui_maintenance_screen.h"
#include "game/platform/attribution_callbacks.h"
#include "game/prelude.h"
#include "game/server/connection_panel.h"
#include "game/server/graphql_client.h"
#include "game/server/server_api.h"
#include "game/server/waiting_for_server_panel.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"

namespace game::ServerApi {
namespace {

/// Silent attempts after a connection failure, in a row.
constexpr int REQUEST_RETRIES = 3;
/// Between the starts of any two exchanges.
constexpr float SPACING_SECONDS = 0.4f;

double lastRequestTime = -std::numeric_limits<double>::infinity();
std::stop_source cancellation;
bool logoutShown = false;
/// Until the restart that it asks for, or another that comes first and does as much.
Ref<Object> logoutDialog;
int runningRequests = 0;
/// Requests that wait for their turn and go before the others.
int firstWaiting = 0;

/// Refused repeats, each behind the connection panel, before a refusal after a lost answer is taken as it is.
constexpr int MOST_REFUSALS_AFTER_LOSS = 3;

bool NeverArrived(HttpFailure failure) {
  return failure == HttpFailure::Connect || failure == HttpFailure::Send;
}

/// Whether the server may have done the work of an attempt that failed so.
bool MayHaveArrived(const std::exception& failure) {
  const auto* connection = dynamic_cast<const InternetConnectionException*>(&failure);
  return !connection || !NeverArrived(connection->failure);
}

bool IsUnauthorized(const GraphQLResponse& response) {
  return response.errors && std::ranges::count(*response.errors, "Unauthorized", &GraphQLError::message) > 0;
}

/// An answer that says the request was not done, and that a later attempt may be answered otherwise.
bool IsRefusal(const GraphQLResponse& response) {
  return response.errors && !IsUnauthorized(response) && response.maintenance.empty();
}

/// Counts a request that goes first for as long as it waits for its turn.
class FirstInLine {
 public:
  explicit FirstInLine(bool first) : first(first) { firstWaiting += first; }
  ~FirstInLine() { firstWaiting -= first; }
  FirstInLine(const FirstInLine&) = delete;
  FirstInLine& operator=(const FirstInLine&) = delete;

 private:
  const bool first;
};

/// One request from its first attempt to its answer.
class RunningRequest {
 public:
  /// `settles` asks the server what it did with work whose answer was lost, when every repeat is refused.
  RunningRequest(GraphQLRequest request, RequestOptions options, std::string callerName, bool settles = true)
      : request(std::move(request)),
        options(std::move(options)),
        callerName(std::move(callerName)),
        settles(settles) {
    runningRequests += this->options.showRetryWindow;
  }
  ~RunningRequest() { runningRequests -= options.showRetryWindow; }
  RunningRequest(const RunningRequest&) = delete;
  RunningRequest& operator=(const RunningRequest&) = delete;

  Task<GraphQLResponse> Run() {
    for (int refusals = 0;;) {
      ConnectionPanel::Cause cause = ConnectionPanel::Cause::Lost;
      try {
        GraphQLResponse response = co_await ExchangeWithSilentRetries();
        if (!answerLost || !IsRefusal(response)) co_return Answer(std::move(response));
        // Refusing a repeat says nothing of the attempt whose answer was lost: the server may have done that
        // work, and answers a repeat that gets through as it answered then.
        if (refusals++ == MOST_REFUSALS_AFTER_LOSS) co_return Answer(co_await Settle(std::move(response)));
        WarnOfRefusal(response);
        cause = ConnectionPanel::Cause::Refused;
      } catch (const RequestCanceledException&) {
        throw;
      } catch (const std::exception& failure) {
        LogFailure(failure);
        answerLost = answerLost || MayHaveArrived(failure);
      }
      if (!options.showRetryWindow) co_return {};
      co_await connectionPanel.WaitForRetry(cause);
    }
  }

 private:
  Task<GraphQLResponse> ExchangeWithSilentRetries() {
    for (int retries = 0;; ++retries) {
      try {
        co_return co_await Exchange();
      } catch (const InternetConnectionException& error) {
        if (error.failure == HttpFailure::Aborted) throw RequestCanceledException();
        if (!NeverArrived(error.failure) || retries == REQUEST_RETRIES) throw;
      }
    }
  }

  Task<GraphQLResponse> Exchange() {
    co_await TakeTurn();
    std::optional<WaitingForServerPanel::Hold> waitingPanel;
    if (options.showRetryWindow && !connectionPanel.IsOpen()) waitingPanel.emplace();
    co_return co_await GraphQLClient::AsyncQuery(Config().GraphQLEndpoint(), request, options.key.text, token,
                                                 options.timeout, options.soloCt);
  }

  /// A cancelled request takes no turn, so it holds no other back.
  Task<> TakeTurn() {
    const FirstInLine waiting(options.first);
    while (!token.stop_requested() && !options.soloCt.stop_requested()) {
      // The clock starts again from zero with each new engine.
      const bool due = std::abs(Time::RealTime() - lastRequestTime) > SPACING_SECONDS;
      if (due && (options.first || firstWaiting == 0)) {
        lastRequestTime = Time::RealTime();
        co_return;
      }
      co_await WaitForRealSeconds(SPACING_SECONDS);
    }
    throw RequestCanceledException();
  }

  GraphQLResponse Answer(GraphQLResponse response) const {
    // Of an earlier send whose answer was lost, only an answer tells more than the refused repeats did.
    if (response.IsUsable()) options.key.SetUnconfirmed(false);
    response.askedAgain = IsRefusal(response) && options.key.AskedAgain();
    return response;
  }

  /// What became of the work whose answer was lost, once every repeat was refused: the answer that the server
  /// kept for it if it did the work, and else the refusal, which then holds for the work too. Unconfirmed
  /// when the server cannot say.
  Task<GraphQLResponse> Settle(GraphQLResponse refusal) {
    // Only a player's work is kept, and asking without a token would log the player out.
    if (!settles || !SecToken()) co_return refusal;
    const QuerySubSection ask{"keptAnswer", {User(), {"key", options.key.text}, Token()}, {"answer"}};
    const GraphQLResponse told =
        co_await RunningRequest(Query(ask), {.logErrors = options.logErrors}, "KeptAnswer", false).Run();
    std::optional<GraphQLResponse> kept = KeptAnswer(told);
    options.key.SetUnconfirmed(!kept);
    co_return kept && kept->IsUsable() ? std::move(*kept) : std::move(refusal);
  }

  /// An answer with no data when the server kept none; nothing when it could not say.
  static std::optional<GraphQLResponse> KeptAnswer(const GraphQLResponse& told) try {
    if (!told.IsUsable()) return std::nullopt;
    const JsonValue answer = told.data["keptAnswer"]["answer"];
    if (answer.IsNull()) return GraphQLResponse();
    return FromJson<GraphQLResponse>(JsonValue::Parse(FromJson<std::string>(answer)));
  } catch (const JsonError& error) {
    Log::Warning("The answer that the server kept cannot be read: {}", error.what());
    return std::nullopt;
  }

  /// A refusal that is asked again is not yet the answer.
  void WarnOfRefusal(const GraphQLResponse& response) const {
    if (!options.logErrors) return;
    for (const GraphQLError& error : *response.errors)
      Log::Warning("{}() was refused: {}", callerName, error.message);
  }

  void LogFailure(const std::exception& failure) const {
    if (!options.logErrors) return;
    Log::Error("FAILED QUERY {}() - [{}] {} ", callerName, TypeName(typeid(failure)), failure.what());
  }

  const GraphQLRequest request;
  const RequestOptions options;
  const std::string callerName;
  const bool settles;
  const std::stop_token token = cancellation.get_token();
  ConnectionPanel::Hold connectionPanel;
  /// An attempt failed after it may have reached the server.
  bool answerLost = false;
};

Task<> LogOut() {
  if (std::exchange(logoutShown, true)) co_return;
  cancellation.request_stop();
  Log::Info("Received UNAUTHORIZED from server");
  const auto dialog = Instantiate<ModalWindow>("UI/LogoutDialog");
  // No request works until the restart, so the dialog must not go with a scene.
  dialog->Owner().KeepAcrossScenes();
  logoutDialog = &dialog->Owner();
  co_await dialog->Initialize(
      {.bodyText = Translate("LoggedOut", {}, {}, "You were logged out on this device."),
       .firstButtonText = Translate("LogInAgain", {}, {}, "Log in"),
       .canBeClosed = false});
  GameManager::RestartApp();
}

/// Outlives the game that asks, so that a restart reaches the reader as RequestCanceledException, which the
/// reader may log, and not as the end of its generation.
Task<GraphQLResponse> Exchange(GraphQLRequest request, RequestOptions options, std::string callerName) {
  co_return co_await RunningRequest(std::move(request), std::move(options), std::move(callerName)).Run();
}

}  // namespace

Task<GraphQLResponse> MakeRequestAsync(GraphQLRequest request, RequestOptions options,
                                       std::string callerName) {
  const GraphQLResponse response = co_await Generation::Lasting(
      [&] { return Exchange(std::move(request), std::move(options), std::move(callerName)); });

  if (IsUnauthorized(response)) {
    co_await LogOut();
    co_return response;
  }
  if (!response.apps_flayer_name.empty()) {
    AttributionCallbacks::TrackEvent(response.apps_flayer_name, response.apps_flayer_value);
  }
  if (!response.maintenance.empty() && !UIMaintenanceScreen::MaintenanceLoaded) {
    co_await NextFrame();
    GameManager::RestartApp();
  }
  co_return response;
}

void Reset() {
  cancellation.request_stop();
  logoutShown = false;
  // The next start-up logs in again, and says so again if it cannot.
  if (const Ref<Object> dialog = std::exchange(logoutDialog, nullptr)) dialog->Destroy();
}

void Open() {
  if (cancellation.stop_requested()) cancellation = {};
}

int RunningRequests() {
  return runningRequests;
}

}  // namespace game::ServerApi
