/*
 * Sends log records to the server through one GraphQL mutation, which takes a table name and an
 * encoded record. The calls differ in whether the values are written into the query or passed as
 * variables, whether a token goes along, and how failures are treated.
 */
#include "game/platform/log_api.h"

#include "engine/io/device.h"
#include "game/prelude.h"
#include "game/server/server_api.h"

namespace game {

UserDeviceLog UserDeviceLog::Current() {
  return {ServerApi::UserId(), Device::Describe().model};
}

namespace ServerApi {
namespace {

// This text passes through fmt::format: a doubled brace comes out single, and each empty pair
// takes an argument. The two documents below are not formatted that way, so their braces are
// single.
constexpr const char* INLINE_RECORD = R"(mutation AddKeyPerformanceIndicator {{
  addKeyPerformanceIndicator(table: {}, json_data:{}) {{
    result
  }}
}})";

constexpr const char* SIGNED_RECORD =
    R"(mutation AddKeyPerformanceIndicator($table: String, $json_data: String, $sec_token: String) {
  addKeyPerformanceIndicator(table: $table, json_data: $json_data, sec_token: $sec_token) {
    result
  }
})";

constexpr const char* ANONYMOUS_RECORD =
    R"(mutation AddKeyPerformanceIndicator($table: String, $json_data: String) {
  addKeyPerformanceIndicator(table: $table, json_data: $json_data) {
    result
  }
})";

GraphQLRequest AnonymousRecord(const char* table, const std::string& encodedRecord) {
  return Document(ANONYMOUS_RECORD, {{"table", table}, {"json_data", encodedRecord}});
}

}  // namespace

Task<> LogErrorAsync(std::string table, std::string encodedRecord) {
  const GraphQLRequest request{fmt::format(INLINE_RECORD, QuerySubSection::GetValueAsString(table),
                                           QuerySubSection::GetValueAsString(encodedRecord))};
  // Logging a failure here could make RemoteLogger send another error report, which could fail in
  // turn.
  co_await MakeRequestAsync(request, {.showRetryWindow = false, .logErrors = false});
}

Task<> SendKPILogAsync(std::string encodedRecord) {
  const Arguments variables{{"table", "log_race_results"}, {"json_data", encodedRecord}, Token()};
  co_await MakeRequestAsync(Document(SIGNED_RECORD, variables), {.showRetryWindow = false});
}

Task<> SendUserDeviceLogAsync(std::string encodedRecord) {
  LogErrors(co_await MakeRequestAsync(AnonymousRecord("log_user_devices", encodedRecord)));
}

Task<> SendStartLogAsync(std::string encodedRecord) {
  LogErrors(co_await MakeRequestAsync(AnonymousRecord("__appsflyer_log", encodedRecord)));
}

}  // namespace ServerApi
}  // namespace game
