#include <openssl/evp.h>

#include "local_server/core/features.h"

namespace local_server {
namespace {

constexpr std::array<std::string_view, 5> LOG_NAMES{
    "__log_php_errors", "__log_unity_errors", "log_race_results", "log_user_devices", "__appsflyer_log"};
/// Anybody may write here, so the space that it takes is bounded.
constexpr int RECORDS_KEPT = 2000;
constexpr std::size_t MAX_RECORD_BYTES = 64 * 1024;
constexpr int MAX_RECORD_DEPTH = 4;

/// Empty if the text is not Base64.
std::string DecodeBase64(const std::string& base64) {
  std::string text(base64.size(), '\0');
  const int length =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(base64.data()), static_cast<int>(base64.size()));
  // The padding decodes to zeros.
  text.erase(length < 0 ? 0 : text.find_last_not_of('\0') + 1);
  return text;
}

/// The record's JSON text without the device's id, which opens an account.
std::optional<std::string> ReadRecord(const std::string& base64) {
  if (base64.size() > MAX_RECORD_BYTES) return std::nullopt;
  const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= MAX_RECORD_DEPTH; };
  Json record = Json::parse(DecodeBase64(base64), isShallow, false);
  if (!record.is_object()) return std::nullopt;
  record.erase("device_token");
  return record.dump();
}

Json AddRecord(Call& call) {
  const std::string log = call.Text("table");
  if (std::ranges::count(LOG_NAMES, log) == 0) throw RequestError("Unknown log table");
  const std::optional<std::string> record = ReadRecord(call.Text("json_data"));
  if (!record) return Result(false);
  const int id =
      call.db.Insert("INSERT INTO remote_logs (log, time, record) VALUES (?, ?, ?)", log, call.now, *record);
  call.db.Run("DELETE FROM remote_logs WHERE id <= ?", id - RECORDS_KEPT);
  return Result(true);
}

}  // namespace

void AddRemoteLogs(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS remote_logs (id INTEGER PRIMARY KEY, log TEXT, time INTEGER, record TEXT))");
  features.PublicOperation("addKeyPerformanceIndicator", AddRecord);
}

}  // namespace local_server
