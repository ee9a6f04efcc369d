#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

class UITracksSliderItem;

/// The sign that stands on the selected track's hill and travels with it.
class SelectedTrackPopup : public Component {
  COMPONENT(SelectedTrackPopup, Component)

 public:
  void Show(Ref<UITracksSliderItem> selected);
  /// `time` is as the server writes it.
  void SetBestTime(const std::optional<std::string>& time);
  void LateUpdate() override;

 private:
  Ref<Text> SelectedTrackName, SelectedTrackType, SelectedTrackBestTime;
  Ref<Image> typeIcon;
  /// The blocks with the best time and with the lock.
  Ref<Object> unlockTrackTemplate, lockTrackTemplate;
  Ref<Animator> animator;
  Ref<UITracksSliderItem> item;
};

}  // namespace game
