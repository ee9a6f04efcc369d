/*
 * Decides whether a track is open and switches a hill's highlight; selecting a hill also records
 * its index with the game manager.
 */
#include "game/menu/tracks/ui_tracks_slider_item.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/registries/track_holder.h"

namespace game {

bool IsTrackUnlocked(std::span<const TrackData* const> tracks, size_t index) {
  // Index 0 is answered first, so tracks[index - 1] is never read before the start.
  return index == 0 || tracks[index - 1]->anyTaskDone();
}

DESCRIBE(UITracksSliderItem) {
  FIELDS(highlight);
}

bool UITracksSliderItem::unlocked() const {
  return !previousTrack || previousTrack->track->anyTaskDone();
}

void UITracksSliderItem::HandleSelect() {
  highlight->SetActive(true);
  const Ref<GameManager> manager = GameManager::Instance();
  manager->NewLastTrackInResorts(manager->CurrentResortID, trackIndex);
}

void UITracksSliderItem::HandleUnselect() {
  highlight->SetActive(false);
}

}  // namespace game
