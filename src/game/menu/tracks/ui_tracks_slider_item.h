#pragma once

#include <span>

#include "game/prelude.h"

namespace game {

struct TrackData;

/// A resort's first track is open from the start, and each other once a task of the one before it is done.
bool IsTrackUnlocked(std::span<const TrackData* const> tracks, size_t index);

/// One track's hill in a resort's panorama.
class UITracksSliderItem : public Component {
  COMPONENT(UITracksSliderItem, Component)

 public:
  bool unlocked() const;
  /// Lights the hill, and makes it the track on which the resort opens next time.
  void HandleSelect();
  void HandleUnselect();

  /// Points into the registry.
  const TrackData* track = nullptr;
  /// The track's place in its resort, from 0.
  int trackIndex = 0;
  Ref<UITracksSliderItem> previousTrack, nextTrack;

 private:
  Ref<Object> highlight;
};

}  // namespace game
