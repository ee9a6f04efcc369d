/*
 * Learns from the attribution SDK which campaign group brought the install, and passes events on
 * to the SDK. Init starts it and waits for the first answer: the listener's callbacks handle the
 * data or the error and then complete a shared task source, so whoever awaits Init resumes after
 * that handling. Conversion data also goes to the server as a start record, which Init does not
 * wait for.
 */
#include "game/platform/attribution_callbacks.h"

#include "engine/core/strings.h"
#include "engine/io/device.h"
#include "game/core/game_config.h"
#include "game/platform/log_api.h"
#include "game/platform/log_time.h"
#include "game/platform/player_identification.h"
#include "game/prelude.h"
#include "game/server/request_canceled_exception.h"
#include "sdk/services.h"

namespace game::AttributionCallbacks {
namespace {

using PlayerIdentification::groupId;
using PlayerIdentification::NO_GROUP;

constexpr float CONVERSION_TIMEOUT_SECONDS = 15;

struct ConversionData {
  std::string af_status;
  std::optional<std::string> campaign;

  RECORD(af_status, campaign)
};

struct StartData {
  std::string device_token;
  std::string output;
  std::string datetime;

  RECORD(device_token, output, datetime)
};

// Kept for the whole process: later callers of Init get this same task, finished or not.
Task<> initTask;

void ApplyGroup(const ConversionData& data) {
  if (data.af_status != "Non-organic") {
    Log::Info("The install is organic.");
    groupId = NO_GROUP;
  } else if (!data.campaign) {
    Log::Error("A non-organic install came without a campaign name.");
  } else if (const std::optional<int> group = GroupOfCampaign(*data.campaign)) {
    Log::Info("The install came from campaign {}, group {}.", *data.campaign, *group);
    groupId = *group;
  } else {
    Log::Error("No group id could be read from the campaign name '{}'.", *data.campaign);
    groupId = NO_GROUP;
  }
}

void GiveUp(std::string_view reason) {
  Log::Warning("No conversion data: {}", reason);
  // Replaces only the unreported state, so an error or a timeout cannot overwrite a group that has
  // already been read.
  if (groupId == PlayerIdentification::GROUP_NOT_REPORTED) groupId = NO_GROUP;
}

Task<> SendStartRecord(std::string conversionData) try {
  const StartData record{Device::UniqueIdentifier(), conversionData, LogTime(WallClock::Now())};
  co_await ServerApi::SendStartLogAsync(EncodeLogRecord(record));
} catch (const RequestCanceledException&) {
  LogCanceled("AttributionCallbacks.didReceiveConversionData");
}

void OnConversionData(const std::string& json) {
  Log::Info("Conversion data: {}", json);
  try {
    ApplyGroup(FromJson<ConversionData>(JsonValue::Parse(json)));
  } catch (const JsonError& error) {
    GiveUp(error.what());
  }
  // Stands after the try block, so the server receives the raw text even when it could not be
  // parsed.
  SendStartRecord(json);
}

Task<> InitAndWait() {
  const TaskSource<> answered;
  sdk::Attribution::Listener listener;
  // The source is captured by value because the SDK may call back after InitAndWait has timed out
  // and ended; late data still reaches ApplyGroup.
  listener.onConversionData = [answered](const std::string& json) {
    OnConversionData(json);
    answered.Complete();
  };
  listener.onConversionError = [answered](const std::string& error) {
    GiveUp(error);
    answered.Complete();
  };
  listener.onNotice = [](const std::string& notice) { Log::Info("Attribution: {}", notice); };
  sdk::Installed().attribution->Start(Config().packageId, Config().attributionKey, std::move(listener));
  // An SDK that answers inside Start needs no timer.
  if (answered.IsDone()) co_return;

  co_await WhenAny({answered.GetTask(), AsTask(WaitForRealSeconds(CONVERSION_TIMEOUT_SECONDS))});
  if (!answered.IsDone()) GiveUp("the service did not answer in time");
}

std::string EventText(const JsonValue& value) {
  if (value.IsBool()) return value.ToBool() ? "True" : "False";
  return value.IsArray() || value.IsObject() ? value.Dump() : value.ToText();
}

}  // namespace

Task<> Init() {
  if (!initTask) initTask = InitAndWait();
  return initTask;
}

void TrackEvent(const std::string& name, const JsonValue& values) {
  sdk::Attribution::EventValues texts;
  if (values.IsObject()) {
    for (const auto& [key, value] : values.Members()) texts.emplace_back(key, EventText(value));
  }
  sdk::Installed().attribution->TrackRichEvent(name, texts);
}

std::optional<int> GroupOfCampaign(std::string_view campaign) {
  // "Spring_G12" ends in the piece "12" and gives 12; "Spring_Gold" ends in "old" and gives no
  // number.
  return ParseNumber<int>(Split(campaign, 'G').back());
}

}  // namespace game::AttributionCallbacks
