#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Holds the game's frames while its object is active, as a phone does behind a sheet of the system's.
///
/// The picture is still drawn, the pointer still routed, and real time goes on. But only the components at
/// and below this object are updated and animated, and no flow resumes, not even theirs: a sheet counts
/// `Time::UnscaledDeltaTime` in `Update`. Give it the frontmost canvas, `alwaysInteractive`, and a graphic
/// that stops the pointer everywhere.
class FrameHold : public Component {
  COMPONENT(FrameHold, Component)

 public:
  /// The latest of the active holds; empty while the game runs.
  static Ref<FrameHold> Current();

  void OnEnable() override;
  void OnDisable() override;

  /// For the engine's loop.
  void UpdateSheet() const;
};

}  // namespace engine
