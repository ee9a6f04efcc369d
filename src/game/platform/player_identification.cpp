/*
 * Signs the player in to the games service once and assembles the identity arguments for the
 * server. Initialize hands each caller the same task, which ends at the sign-in's answer or at the
 * time limit; GetDataAsync waits for it before reading socialID.
 */
#include "game/platform/player_identification.h"

#include "engine/io/device.h"
#include "game/core/game_config.h"
#include "game/prelude.h"
#include "sdk/services.h"

namespace game::PlayerIdentification {
namespace {

constexpr int SOCIAL_LOGIN_TIMEOUT = 15;

Task<> socialLoginTask;

Task<> Authenticate() {
  const TaskSource<> done;
  sdk::Installed().signIn->Authenticate(
      {.requestEmail = true, .requestServerAuthCode = true, .requestIdToken = true},
      [done](std::optional<std::string> idToken) {
        // An answer without a token leaves socialID as it was. This can run after the time limit
        // too, and a later GetDataAsync then picks the token up.
        if (idToken) socialID = std::move(idToken);
        done.Complete();
      });
  return done.GetTask();
}

Task<> LogWhenSocialLoginSucceeds(Task<> login) {
  const double start = Time::RealTime();
  co_await login;
  // Counted from the time limit, not from the start of the sign-in, and rounded to hundredths:
  // 3.14159 becomes 314, then 3.14.
  const double lateness = std::round((Time::RealTime() - start) * 100) / 100;
  Log::Error("Social login finished after additional {:g} seconds", lateness);
}

Task<> SocialLogin() {
  const Task<> login = Authenticate();
  if (!login.IsDone()) {
    co_await WhenAny({login, AsTask(WaitForRealSeconds(SOCIAL_LOGIN_TIMEOUT))});
  }
  if (!login.IsDone()) {
    Log::Error("Social login failed to finish in {} seconds", SOCIAL_LOGIN_TIMEOUT);
    LogWhenSocialLoginSucceeds(login);
  }
  Log::Info("The social login step has ended.");
}

}  // namespace

Task<> Initialize() {
  if (!socialLoginTask) socialLoginTask = SocialLogin();
  return socialLoginTask;
}

Task<Arguments> GetDataAsync() {
  co_await Initialize();
  const std::string deviceId = Device::UniqueIdentifier();
  co_return Arguments{{"device_token", deviceId},
                      {"center_token", socialID},
                      {"duid", deviceId},
                      {"aid", std::nullopt},
                      {"app_version", Config().version}};
}

}  // namespace game::PlayerIdentification
