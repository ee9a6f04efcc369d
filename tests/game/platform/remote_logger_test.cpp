/*
 * Checks when the logger turns its recorded lines into a report and what the report holds.
 * OnLogMessage takes the time in seconds as an argument, so delays are tested without waiting, and
 * returns a report only when one is due.
 */
#include "game/platform/remote_logger.h"

#include "local_server/arrangements.h"
#include "support/online_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

const RemoteLogger::Settings SETTINGS{.sendImmediateExceptionCount = 2,
                                      .triggerSendTypes = {LogType::Error},
                                      .recordTypes = {LogType::Error, LogType::Log}};

TEST(RemoteLogger, ReportsTheLastSecondsAndKeepsNoOlderLines) {
  RemoteLogger logger(SETTINGS);
  // Of the lines from 0 to 99 only the last ten remain. By second 100 the line of second 90 has
  // dropped out too, and 91 is the oldest reported.
  for (int second = 0; second < 100; ++second)
    logger.OnLogMessage(LogType::Log, fmt::format("at {}.", second), second, true);
  EXPECT_EQ(logger.RecordedLineCount(), 10);

  logger.OnLogMessage(LogType::Warning, "not recorded", 100, true);
  // With the last argument false the error is recorded but not sent, and it appears in the next
  // report.
  EXPECT_FALSE(logger.OnLogMessage(LogType::Error, "during a restart", 100, false));
  EXPECT_THAT(
      logger.OnLogMessage(LogType::Error, "boom", 100, true),
      Optional(AllOf(HasSubstr(" [Log] => at 91."), Not(HasSubstr("at 90.")), Not(HasSubstr("recorded")),
                     HasSubstr("during a restart"), testing::EndsWith(" [Error] => boom: \n"))));
  EXPECT_EQ(logger.RecordedLineCount(), 0);
}

TEST(RemoteLogger, HoldsLaterReportsBackUntilTheDelayHasPassed) {
  RemoteLogger::Settings settings = SETTINGS;
  // Keeps just the end of a report: "later: \n" is exactly 8 characters, so the held error's own
  // line is cut away.
  settings.maxLogSize = 8;
  RemoteLogger logger(settings);
  EXPECT_TRUE(logger.OnLogMessage(LogType::Error, "first", 0, true));
  EXPECT_TRUE(logger.OnLogMessage(LogType::Error, "second", 50, true));
  // The two immediate reports are used up, so this one waits until 300 seconds after the last: 50
  // + 300 = 350. A plain log line then releases it, and at 900 nothing is pending.
  EXPECT_FALSE(logger.OnLogMessage(LogType::Error, "held", 60, true));
  EXPECT_FALSE(logger.OnLogMessage(LogType::Log, "early", 349, true));
  EXPECT_EQ(logger.OnLogMessage(LogType::Log, "later", 350, true), "later: \n");
  EXPECT_FALSE(logger.OnLogMessage(LogType::Log, "calm", 900, true));
}

using RemoteLogging = OnlineTest;

TEST_F(RemoteLogging, AFailureOnAnyThreadReachesTheServer) {
  // The subscription has to stay alive while the thread fails, or nobody would hear the exception.
  const Log::Subscription listening = RemoteLogger::Listen();
  std::jthread([] { Guarded([] { throw std::runtime_error("avalanche"); }); }).join();
  RunFor(1);
  EXPECT_THAT(RemoteLog(server, "__log_unity_errors"),
              testing::ElementsAre(AllOf(HasSubstr("[Exception] => avalanche"), HasSubstr("app_error"))));
  TakeErrors();
}

}  // namespace
}  // namespace game
