/*
 * Labels the selected track and follows its slider item around. Show sets the name, the type and
 * the lock; SetBestTime comes after it and decides on the best time block.
 */
#include "game/menu/tracks/selected_track_popup.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/registries/registry_records.h"
#include "game/core/registries/track_holder.h"
#include "game/menu/tracks/ui_tracks_slider_item.h"
#include "game/race_screens/ranking/ui_rank_table_entry.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

DESCRIBE(SelectedTrackPopup) {
  FIELDS(SelectedTrackName, SelectedTrackType, SelectedTrackBestTime, typeIcon, unlockTrackTemplate,
         lockTrackTemplate, animator);
}

void SelectedTrackPopup::Show(Ref<UITracksSliderItem> selected) {
  item = selected;
  const TrackData& track = *item->track;
  // A trackIndex of 0 is shown as "1." before the name in capitals.
  SelectedTrackName->text = fmt::format("{}. {}", item->trackIndex + 1, Utf8::ToUpper(track.trackName));
  ShowTranslated(*SelectedTrackType,
                 [key = track.trackType().translateId] { return Utf8::ToUpper(Translate(key)); });
  typeIcon->sprite = track.trackType().icon;
  lockTrackTemplate->SetActive(!item->unlocked());
  animator->Play(item->unlocked() ? "ShowUnlocked" : "ShowLocked");
}

void SelectedTrackPopup::SetBestTime(const std::optional<std::string>& time) {
  // The block needs both a time and an unlocked track. Show leaves it untouched, so a new
  // selection needs this call too, with nothing to hide the block.
  unlockTrackTemplate->SetActive(time && item->unlocked());
  if (!time) return;
  ShowTranslated(*SelectedTrackBestTime, [shown = TimeWithoutHours(*time)] {
    return fmt::format("{}{} {}", Utf8::ToUpper(Translate("YBTText")), Translate("Colon"), shown);
  });
}

void SelectedTrackPopup::LateUpdate() {
  // Runs after the frame's updates, so the sign takes the position the item has already moved to.
  // Before the first Show there is no item to follow.
  if (item) Owner().SetWorldPosition(item->Owner().WorldPosition());
}

}  // namespace game
