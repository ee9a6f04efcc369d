#pragma once

#include <span>

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

struct TrackData;

/// Shows whether one track is locked, open or done, and whether it is the selected one.
class UITrackKnob : public Component {
  COMPONENT(UITrackKnob, Component)

 public:
  enum class TrackKnobState { Locked, Open, Done };

  void SetupKnob(const TrackData& track, bool unlocked);
  void SetSelected(bool selected);
  void Update() override;

  TrackKnobState TrackState = TrackKnobState::Locked;

 private:
  const Sprite& Picture() const;

  Ref<Image> TrackKnob;
  Sprite LockedUnselected, LockedSelected, OpenUnselected, OpenSelected, DoneUnselected, DoneSelected;
  float SelectedTargetScale = 1.3333f;
  /// Seconds to grow or shrink.
  float SelectionTime = 0.1f;
  bool IsSelected = false;
  /// From 0 at its own size to 1 at `SelectedTargetScale`.
  float growth = 0;
};

/// The row of knobs under the track carousel, one for each track.
class TrackSelectionKnobs : public Component {
  COMPONENT(TrackSelectionKnobs, Component)

 public:
  void SetupKnobs(std::span<const TrackData* const> tracks, int selectedIndex);

 private:
  void CreateKnobs(size_t count);

  Template KnobTemplate;
  std::vector<Ref<UITrackKnob>> Knobs;
};

}  // namespace game
