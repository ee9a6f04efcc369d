#pragma once

#include <functional>

namespace sdk {

/// The social network.
class Social {
 public:
  virtual ~Social() = default;
  virtual bool IsInitialized() const = 0;
  /// Calls `onDone` whether or not it succeeded.
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace sdk
