#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace engine {

class WorldCanvas;

/// Something that the camera sees, from `EnterWorld` until `LeaveWorld`.
class WorldDrawable {
 public:
  virtual ~WorldDrawable() { LeaveWorld(); }

  /// Called only on frames that are shown, so it must change nothing that the game depends on.
  virtual void Draw(WorldCanvas& canvas) = 0;

  /// Adds what it lays on the ground that looks the same from frame to frame, beneath all that moves. It is
  /// kept in a picture, and asked for again only when the view leaves that picture or the version changes.
  virtual void DrawSettled(WorldCanvas& /*canvas*/) {}
  /// Changes whenever what `DrawSettled` adds would change; 0 while it adds nothing.
  virtual size_t SettledVersion() const { return 0; }

  /// In the order in which they entered.
  static const std::vector<WorldDrawable*>& All();

  /// No other drawable of this run has it, so a new one never passes for an old one at the same address.
  uint64_t Serial() const { return serial; }

 protected:
  void EnterWorld();
  void LeaveWorld();

 private:
  static uint64_t Next();

  bool inWorld = false;
  uint64_t serial = Next();
};

/// A component that is seen for as long as it is active and enabled.
class WorldComponent : public Component, public WorldDrawable {
  COMPONENT(WorldComponent, Component)

 public:
  /// See `WorldOrder`.
  int order = 0;

  void OnEnable() override { EnterWorld(); }
  void OnDisable() override { LeaveWorld(); }
};

}  // namespace engine
