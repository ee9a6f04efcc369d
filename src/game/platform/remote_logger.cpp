/*
 * Turns the log stream into occasional error reports. Listen posts each line to the main thread,
 * where OnLogMessage drops old lines, keeps the new one if its type is recorded, and asks TakeTurn
 * whether a report may go; TakeReport then empties the buffer into it.
 */
#include "game/platform/remote_logger.h"

#include "engine/async/background.h"
#include "engine/data/read.h"
#include "game/platform/error_log_handler.h"
#include "game/platform/log_time.h"
#include "game/prelude.h"

namespace game {

Log::Subscription RemoteLogger::Listen() {
  const auto logger =
      std::make_shared<RemoteLogger>(ReadAs<Settings>(Node::Load("RemoteLoggerSettings.yaml")));
  // Lines come from any thread, and the main thread takes them in their order of arrival.
  return Log::Subscription([logger](LogType type, std::string_view message) {
    // The text is copied because the view may not outlive the callback. sendEnabled is read when
    // the line is written, not when it is handled.
    Background::Post([logger, type, text = std::string(message), maySend = sendEnabled.load()] {
      if (const auto report = logger->OnLogMessage(type, text, Time::RealTime(), maySend)) {
        ErrorLogHandler::ErrorLogUnity(*report, ErrorLogHandler::APP_ERROR);
      }
    });
  });
}

std::optional<std::string> RemoteLogger::OnLogMessage(LogType type, std::string_view text, double now,
                                                      bool maySend) {
  while (!log.empty() && now - log.front().time >= settings.beforeErrorSeconds) log.pop_front();
  if (std::ranges::count(settings.recordTypes, type) > 0) {
    log.push_back({now, fmt::format("{} [{}] => {}: \n", LogTime(WallClock::Now()), EnumName(type), text)});
  }
  const bool wanted = trySend || std::ranges::count(settings.triggerSendTypes, type) > 0;
  // The order matters: while sending is disabled TakeTurn is not reached, so no turn is used up.
  if (!wanted || !maySend || !TakeTurn(now)) return std::nullopt;
  return TakeReport();
}

bool RemoteLogger::TakeTurn(double now) {
  // With a count of 5 and a delay of 300, five reports go at once. A sixth wanted 100 seconds
  // after the fifth is held back, and the first line at 300 seconds or later releases it.
  trySend = sendCount >= settings.sendImmediateExceptionCount && now - lastSendTime < settings.sendingDelay;
  if (trySend) return false;
  lastSendTime = now;
  ++sendCount;
  return true;
}

std::string RemoteLogger::TakeReport() {
  std::string report;
  for (const Line& line : std::exchange(log, {})) report += line.text;
  if (const auto excess = std::ssize(report) - settings.maxLogSize; settings.maxLogSize > 0 && excess > 0) {
    report.erase(0, excess);
  }
  return report;
}

}  // namespace game
