#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/task.h"

namespace sdk {

/// The platform's games service. Like every SDK it calls back on the main thread.
class SignIn {
 public:
  struct Configuration {
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool requestIdToken = false;
  };

  /// Gets the player's id token, or nothing when the sign-in failed.
  using Completion = std::function<void(std::optional<std::string> idToken)>;

  virtual ~SignIn() = default;
  virtual void Authenticate(const Configuration& configuration, Completion onDone) = 0;
  virtual bool IsAuthenticated() const = 0;
};

/// The cloud account that goes with a games-service sign-in.
class CloudAuth {
 public:
  struct User {
    std::string displayName;
    std::string id;
  };

  virtual ~CloudAuth() = default;
  /// Fails when the service refuses the token.
  virtual engine::Task<User> SignInWithIdToken(std::string idToken) = 0;
};

}  // namespace sdk
