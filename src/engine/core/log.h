#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The log stream. Any thread may write to it; listeners run on the writer's thread.
namespace Log {

using Listener = std::function<void(LogType type, std::string_view message)>;

void Write(LogType type, std::string_view message);
/// A failure that nothing caught: an error, or information for a `Cancellation` or `GenerationEnded`.
void Exception(const std::exception_ptr& failure);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Standard error gets warnings and worse; when verbose it gets every line.
void SetVerbose(bool verbose);

/// Hands every line to `listener` for as long as this object lives.
class Subscription {
 public:
  explicit Subscription(Listener listener);
  ~Subscription();
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

 private:
  Listener listener;
};

}  // namespace Log

/// Runs a callback so that its failure is logged and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace engine
