#pragma once

#include <atomic>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/record.h"

namespace game {

/// Collects recent log lines, and reports the last seconds of them to the server when a grave one arrives.
class RemoteLogger {
 public:
  struct Settings {
    /// A report keeps only this many bytes of its end; all of it when 0.
    int maxLogSize = 0;
    /// Reports that go out at once. After them there is at most one in `sendingDelay` seconds.
    int sendImmediateExceptionCount = 5;
    float sendingDelay = 300;
    float beforeErrorSeconds = 10;
    std::vector<engine::LogType> triggerSendTypes;
    std::vector<engine::LogType> recordTypes;

    RECORD(maxLogSize, sendImmediateExceptionCount, sendingDelay, beforeErrorSeconds, triggerSendTypes,
           recordTypes)
  };

  /// False while the application tears itself down for a restart.
  static inline std::atomic<bool> sendEnabled = true;

  /// Listens to the log stream for as long as the result lives.
  [[nodiscard]] static engine::Log::Subscription Listen();

  explicit RemoteLogger(Settings settings) : settings(std::move(settings)) {}

  /// Takes a line written `now` seconds after launch, and gives the report that is due with it, if any.
  std::optional<std::string> OnLogMessage(engine::LogType type, std::string_view text, double now,
                                          bool maySend);

  size_t RecordedLineCount() const { return log.size(); }

 private:
  struct Line {
    double time;
    std::string text;
  };

  bool TakeTurn(double now);
  std::string TakeReport();

  Settings settings;
  /// Only lines that are young enough to be reported, oldest first.
  std::deque<Line> log;
  int sendCount = 0;
  double lastSendTime = 0;
  /// A report was held back and goes with the first line after the delay.
  bool trySend = false;
};

}  // namespace game
