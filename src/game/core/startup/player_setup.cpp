/*
 * Derives the game's language from the system's by way of a nationality, and wraps the start of
 * the platform services and the device log as tasks.
 */
#include "game/core/startup/player_setup.h"

#include "game/core/profile/profile.h"
#include "game/platform/attribution_callbacks.h"
#include "game/platform/fbsdk.h"
#include "game/platform/log_api.h"
#include "game/prelude.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/nationalities.h"

namespace game {

std::string SystemGameLanguage() {
  return Nationalities::GetByCode(LanguageHelper::Get2LetterISO3CodeFromSystemLanguage()).language;
}

Task<> LoadSystemLanguage() {
  // Set first, so the profile already names the language while its texts are loading.
  Profile::Language = SystemGameLanguage();
  return Localisator::ChangeLanguageAsync(Profile::Language);
}

Task<> StartSocialAndAttribution() {
  co_await FBSDK::Init();
  co_await AttributionCallbacks::Init();
}

Task<> LogUserDevice(std::string caller) try {
  co_await ServerApi::SendUserDeviceLogAsync(EncodeLogRecord(UserDeviceLog::Current()));
} catch (const RequestCanceledException&) {
  // Swallows only a cancellation. Another failure stays in the task for whoever awaits it.
  LogCanceled(caller + ".LogUserDevice");
}

}  // namespace game
