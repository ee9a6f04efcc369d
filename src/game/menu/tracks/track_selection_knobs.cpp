/*
 * Keeps one knob per track and gives it a sprite for its state and selection. SetupKnobs grows the
 * pool, sets each knob's state and then its selection, in that order because the sprite depends on
 * both; Update then eases the scale.
 */
#include "game/menu/tracks/track_selection_knobs.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "game/core/registries/track_holder.h"
#include "game/menu/tracks/ui_tracks_slider_item.h"

namespace game {

DESCRIBE(UITrackKnob) {
  FIELDS(TrackKnob, LockedUnselected, LockedSelected, OpenUnselected, OpenSelected, DoneUnselected,
         DoneSelected, SelectedTargetScale, SelectionTime);
}

void UITrackKnob::SetupKnob(const TrackData& track, bool unlocked) {
  TrackState = unlocked ? TrackKnobState::Open : TrackKnobState::Locked;
  // Done overrides both other states, so a finished track shows as done even when unlocked is
  // false.
  if (track.allTasksDone()) TrackState = TrackKnobState::Done;
}

void UITrackKnob::SetSelected(bool selected) {
  IsSelected = selected;
  TrackKnob->sprite = Picture();
}

void UITrackKnob::Update() {
  // With the default 0.1 seconds, a 0.02-second frame moves growth by 0.2, so five frames take the
  // knob from 1 to 1.3333 times its size.
  growth = std::clamp(growth + (IsSelected ? 1.f : -1.f) * Time::DeltaTime() / SelectionTime, 0.f, 1.f);
  Owner().scale = Vec3(std::lerp(1.f, SelectedTargetScale, growth));
}

const Sprite& UITrackKnob::Picture() const {
  if (TrackState == TrackKnobState::Locked) return IsSelected ? LockedSelected : LockedUnselected;
  if (TrackState == TrackKnobState::Open) return IsSelected ? OpenSelected : OpenUnselected;
  return IsSelected ? DoneSelected : DoneUnselected;
}

DESCRIBE(TrackSelectionKnobs) {
  FIELDS(KnobTemplate);
}

void TrackSelectionKnobs::SetupKnobs(std::span<const TrackData* const> tracks, int selectedIndex) {
  CreateKnobs(tracks.size());
  for (int i = 0; i < std::ssize(tracks); ++i) {
    Knobs[i]->SetupKnob(*tracks[i], IsTrackUnlocked(tracks, i));
    Knobs[i]->SetSelected(i == selectedIndex);
  }
}

void TrackSelectionKnobs::CreateKnobs(size_t count) {
  while (Knobs.size() < count) Knobs.push_back(Instantiate<UITrackKnob>(KnobTemplate, *this));
  // Knobs beyond count are hidden and kept for a resort with more tracks.
  for (size_t i = 0; i < Knobs.size(); ++i) Knobs[i]->SetActive(i < count);
}

}  // namespace game
