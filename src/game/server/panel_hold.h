#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace game {

/// A share in an overlay of which there is one at a time. The overlay goes with its last holder.
template <class Panel>
class PanelHold {
 public:
  PanelHold() = default;
  PanelHold(const PanelHold&) = delete;
  PanelHold& operator=(const PanelHold&) = delete;
  ~PanelHold() { Release(); }

  /// False also once the panel has gone with its scene.
  bool IsOpen() const { return IsUp(shown); }
  /// Whether anyone holds the panel up.
  static bool AnyOpen() { return IsUp(current.lock()); }

  /// Joins the panel that is up, or brings one up with `create`.
  engine::Ref<Panel> Acquire(const std::function<engine::Ref<Panel>()>& create) {
    if (!IsOpen()) shown = current.lock();
    if (!IsOpen()) current = shown = std::make_shared<Shown>(create());
    return shown->panel;
  }

  void Release() {
    if (shown.use_count() == 1 && IsOpen()) shown->panel->DestroyObject();
    shown.reset();
  }

 private:
  struct Shown {
    engine::Ref<Panel> panel;
  };

  static bool IsUp(const std::shared_ptr<Shown>& shown) {
    return shown && shown->panel && !shown->panel->Owner().IsDoomed();
  }

  static inline std::weak_ptr<Shown> current;
  std::shared_ptr<Shown> shown;
};

}  // namespace game
