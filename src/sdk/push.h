#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/async/task.h"

namespace sdk {

struct PushMessage {
  struct Notification {
    std::string title;
    std::string body;
  };

  std::optional<Notification> notification;
  std::map<std::string, std::string> data;
};

class Push {
 public:
  struct Listener {
    /// A new token may arrive at any time.
    std::function<void(const std::string& token)> onToken;
    std::function<void(const PushMessage& message)> onMessage;
  };

  virtual ~Push() = default;
  /// Why the device cannot receive pushes; nothing when it can.
  virtual engine::Task<std::optional<std::string>> FindMissingDependency() = 0;
  /// Registers for a token. `listener` takes the place of any earlier one.
  virtual void Register(Listener listener) = 0;
};

}  // namespace sdk
