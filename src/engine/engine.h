#pragma once

#include <functional>

namespace engine {

/// The life of the engine's process-wide state, and the order of a frame. There is one at a time.
class Engine {
 public:
  /// Mounts the packed assets.
  Engine();
  /// Destroys every object, then drops every suspended flow.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Moves the game on by `realSeconds`. `draw` is called once the frame is laid out.
  void Frame(float realSeconds, const std::function<void()>& draw = nullptr);

 private:
  /// A frame behind a `FrameHold`.
  static void HeldFrame(float realSeconds, const std::function<void()>& draw);
  void ReportBackgroundChange();
  static void RunFixedSteps();

  bool inBackground = false;
};

}  // namespace engine
