/*
 * Packs errors into records and posts them to one of two server tables without making the caller
 * wait. Server errors carry just a category and a message. Client errors start from a device
 * description that Initialize stores, so it has to run before the first ErrorLogUnity for those
 * fields to be filled.
 */
#include "game/platform/error_log_handler.h"

#include "engine/io/device.h"
#include "game/platform/log_api.h"
#include "game/server/server_api.h"

namespace game::ErrorLogHandler {
namespace {

constexpr const char* DB_TABLE = "__log_php_errors";
constexpr const char* DB_TABLE_UNITY = "__log_unity_errors";

/// What OpenGL ES 3.0 offers, in the scale that the log table uses.
constexpr int SHADER_LEVEL = 35;

struct ErrorLogData {
  std::string category;
  std::string message;

  RECORD(category, message)
};

struct UnityErrorLog {
  std::string message;
  std::string category;
  int profileId = 0;
  /// Megabytes.
  int ram = 0;
  std::string os;
  std::string deviceName;
  int processorCount = 0;
  /// Megahertz.
  int processorFrequency = 0;
  /// Stays 0: OpenGL ES has no way to ask.
  int graphicsMemorySize = 0;
  int graphicsShaderLevel = 0;
  std::string graphicsDeviceName;

  RECORD(message, category, profileId, ram, os, deviceName, processorCount, processorFrequency,
         graphicsMemorySize, graphicsShaderLevel, graphicsDeviceName)
};

// A template, not a pending report: ErrorLogUnity fills in a copy, so message, category and
// profileId keep their defaults here.
UnityErrorLog reusableLogStructure;

engine::Task<> Log(std::string encodedRecord, std::string table) try {
  co_await ServerApi::LogErrorAsync(std::move(table), std::move(encodedRecord));
} catch (const RequestCanceledException&) {
  LogCanceled("ErrorLogHandler.Log");
}

engine::Task<> LogServerError(ErrorLogData error) {
  co_await Log(EncodeLogRecord(error), DB_TABLE);
  // The engine prefix is required, since the function Log above hides the engine's Log. This line
  // is written after a cancelled request too, because that function catches the exception.
  engine::Log::Info("--ErrorLog-- 'message'-> {} 'category'-> {} ", error.message, error.category);
}

}  // namespace

void Initialize() {
  const engine::Device::Description device = engine::Device::Describe();
  reusableLogStructure = {
      .ram = device.memoryMegabytes,
      .os = device.operatingSystem,
      .deviceName = device.name,
      .processorCount = device.processorCount,
      .processorFrequency = device.processorMegahertz,
      .graphicsShaderLevel = SHADER_LEVEL,
      .graphicsDeviceName = device.graphicsName,
  };
}

void ErrorLog(std::string message, std::string category) {
  // The braces follow the field order of ErrorLogData, category before message, the reverse of the
  // parameters.
  LogServerError({std::move(category), std::move(message)});
}

void ErrorLogUnity(std::string message, std::string category) {
  UnityErrorLog report = reusableLogStructure;
  report.message = std::move(message);
  report.category = std::move(category);
  report.profileId = ServerApi::UserId();
  Log(EncodeLogRecord(report), DB_TABLE_UNITY);
}

}  // namespace game::ErrorLogHandler
