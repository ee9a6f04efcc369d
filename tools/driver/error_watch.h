#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace driver {

/// Keeps the errors that any thread logs while it lives.
class ErrorWatch {
 public:
  std::vector<std::string> Errors() const {
    const std::scoped_lock lock(mutex);
    return errors;
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::string> errors;
  engine::Log::Subscription subscription{[this](engine::LogType type, std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (type != engine::LogType::Log && type != engine::LogType::Warning) errors.emplace_back(message);
  }};
};

}  // namespace driver
