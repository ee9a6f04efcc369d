#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"

namespace game {

/// A record in the form that the log operations take: Base64 of its compact JSON.
template <engine::Record T>
std::string EncodeLogRecord(const T& record) {
  return engine::ToBase64(engine::ToJson(record).Dump());
}

struct UserDeviceLog {
  int id_user = 0;
  std::string device_type;

  RECORD(id_user, device_type)

  /// This player on this device.
  static UserDeviceLog Current();
};

namespace ServerApi {

/// Shows no panel and logs no failure.
engine::Task<> LogErrorAsync(std::string table, std::string encodedRecord);
/// A race's statistics. Shows no panel.
engine::Task<> SendKPILogAsync(std::string encodedRecord);
engine::Task<> SendUserDeviceLogAsync(std::string encodedRecord);
engine::Task<> SendStartLogAsync(std::string encodedRecord);

}  // namespace ServerApi
}  // namespace game
