/*
 * Connects the push service to the game. Once Initialize has registered the two handlers, a new
 * token is stored in the profile, starts the cloud sign-in, and is sent to the server if the
 * player is registered. A data-only message that carries a notification id is reported back to the
 * server.
 */
#include "game/platform/notification_handler.h"

#include "engine/core/strings.h"
#include "game/core/profile/account_api.h"
#include "game/core/profile/profile.h"
#include "game/platform/player_identification.h"
#include "game/prelude.h"
#include "game/server/request_canceled_exception.h"
#include "sdk/services.h"

namespace game::NotificationHandler {
namespace {

constexpr const char* NOTIFICATION_ID_KEY = "id_notification";

bool attached = false;

Task<> SignInCloudAuth() {
  co_await PlayerIdentification::Initialize();
  // Initialize also ends when the sign-in fails or times out, so both the session and the id token
  // have to be checked.
  if (!sdk::Installed().signIn->IsAuthenticated() || !PlayerIdentification::socialID) {
    Log::Warning("The user was not authenticated through the games service.");
    co_return;
  }
  const auto user = co_await sdk::Installed().cloudAuth->SignInWithIdToken(*PlayerIdentification::socialID);
  Log::Info("User signed in successfully: {} ({})", user.displayName, user.id);
}

Task<> OnTokenReceived(std::string token) try {
  Log::Info("A push token was received.");
  Profile::FCMDeviceToken = token;
  // Not awaited: the sign-in can take many seconds, and the token's upload does not depend on it.
  SignInCloudAuth();
  if (Profile::IsRegistered()) co_await ServerApi::ChangeUserSettingsAsync("fcm_device_token", token);
} catch (const RequestCanceledException&) {
  LogCanceled("NotificationHandler.OnTokenReceived");
}

void LogMessage(const sdk::PushMessage& message) {
  Log::Info("A push message was received.");
  if (message.notification) {
    Log::Info("title: {}", message.notification->title);
    Log::Info("body: {}", message.notification->body);
  }
  if (!message.data.empty()) Log::Info("data:");
  for (const auto& [key, value] : message.data) Log::Info("  {}: {}", key, value);
}

Task<> OnMessageReceived(sdk::PushMessage message) try {
  LogMessage(message);
  if (message.notification || !message.data.contains(NOTIFICATION_ID_KEY)) co_return;
  const std::string& id = message.data.at(NOTIFICATION_ID_KEY);
  Log::Info("The message is notification {}.", id);
  // The id arrives as text: "42" with spaces around it is sent as 42, while text that is no number
  // sends nothing.
  if (const auto number = ParseNumber<int>(Trim(id))) co_await ServerApi::TrackNotificationAsync(*number);
} catch (const RequestCanceledException&) {
  LogCanceled("NotificationHandler.OnMessageReceived");
}

}  // namespace

Task<> Initialize() {
  if (const std::optional<std::string> missing = co_await sdk::Installed().push->FindMissingDependency()) {
    Log::Error("Could not resolve all dependencies of push notifications: {}", *missing);
    co_return;
  }
  // No await separates this test from the registration, so two overlapping start-ups cannot both
  // register. After a missing dependency the flag is untouched, and the next call tries again.
  if (std::exchange(attached, true)) co_return;
  Log::Info("The dependencies of push notifications are available.");
  sdk::Installed().push->Register({.onToken = OnTokenReceived, .onMessage = OnMessageReceived});
}

}  // namespace game::NotificationHandler
