#pragma once

#include <atomic>

namespace game {

/// Where a download or a load reports how far it is, from any thread, for a screen to read each frame.
struct MyProgress {
  void Report(float value) { progress = value; }

  /// 0..1.
  std::atomic<float> progress = 0;
};

}  // namespace game
