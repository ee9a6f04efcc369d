/*
 * Sends each log line to standard error and to the subscribed listeners, all under the one mutex
 * of a shared stream. `Exception` sorts a caught failure by type and reports it through `Write`. A
 * `Subscription` registers the address of its own listener when it is built and takes it out when
 * it is destroyed.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/cancellation.h"

namespace engine::Log {
namespace {

struct Stream {
  std::recursive_mutex mutex;  // A listener may itself log.
  std::vector<const Listener*> listeners;
  // Atomic because `SetVerbose` changes it without taking the mutex.
  std::atomic<bool> verbose = false;
};

// Never destroyed, because the destructors of other statics may still log.
Stream& TheStream() {
  static Stream& stream = *new Stream;
  return stream;
}

std::string_view Prefix(LogType type) {
  if (type == LogType::Log) return "";
  // Errors, asserts and exceptions all share the last prefix.
  return type == LogType::Warning ? "warning: " : "error: ";
}

}  // namespace

void Write(LogType type, std::string_view message) {
  Stream& stream = TheStream();
  // Held through the listener calls too, so lines from different threads reach standard error and
  // the listeners in one order.
  const std::scoped_lock lock(stream.mutex);
  if (type != LogType::Log || stream.verbose) {
    std::fputs(fmt::format("{}{}\n", Prefix(type), message).c_str(), stderr);
  }
  // By index, because a listener may subscribe or unsubscribe.
  for (size_t i = 0; i < stream.listeners.size(); ++i) (*stream.listeners[i])(type, message);
}

void Exception(const std::exception_ptr& failure) {
  try {
    // Rethrowing lets the handlers pick by type. `failure` must not be null, as rethrowing a null
    // pointer is undefined.
    std::rethrow_exception(failure);
  } catch (const Cancellation& cancellation) {
    Write(LogType::Log, fmt::format("Ended, as it was called off: {}", cancellation.what()));
  } catch (const GenerationEnded&) {
    Write(LogType::Log, "Ended, as its generation has ended");
  } catch (const std::exception& exception) {
    Write(LogType::Exception, exception.what());
  } catch (...) {
    Write(LogType::Exception, "Unknown exception");
  }
}

void SetVerbose(bool verbose) {
  TheStream().verbose = verbose;
}

Subscription::Subscription(Listener listener) : listener(std::move(listener)) {
  const std::scoped_lock lock(TheStream().mutex);
  TheStream().listeners.push_back(&this->listener);
}

Subscription::~Subscription() {
  // Waits for a write on another thread to finish, so that thread cannot still be calling the
  // listener when it is destroyed.
  const std::scoped_lock lock(TheStream().mutex);
  std::erase(TheStream().listeners, &listener);
}

}  // namespace engine::Log
