#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

struct TrackData;

/// One track's row in the medals window.
class MedalsWindowButton : public Component {
  COMPONENT(MedalsWindowButton, Component)

 public:
  void Set(const TrackData& trackData, int index, bool unlocked, bool isCurrentSliderItem);

  Ref<Button> button;

 private:
  Ref<Text> trackName, trackType;
  std::vector<Ref<Image>> medals;
  /// The row of the carousel's current track has its own background and separator.
  Sprite currentTrackSprite, currentTrackSeparator;
  Ref<Image> separatorImage;
  Ref<Object> lockSprite;
};

/// The medals of the current resort, track by track. The player may pick a track to race from it.
class MedalsWindow : public Component {
  COMPONENT(MedalsWindow, Component)

 public:
  /// Ends as the window begins to close, with the index of the track that was picked, if any.
  Task<std::optional<int>> InitializeAsync(std::vector<const TrackData*> tracksData, int currentIndex);

 private:
  enum class DialogState { opened, closing, closed };

  void AddRows(const std::vector<const TrackData*>& tracks, int currentIndex);
  void OnClickSelect(int index);
  void OnClickClose();
  void OnAnimEventDestroy();

  Ref<Text> resortName, medalsCounter;
  Ref<Image> resortMap, medalHeader, medalsCounterImage;
  std::string assetBundleName;
  Template medalsWindowButton;
  Ref<Object> content;
  Ref<Animator> animator;

  std::optional<int> selectedTrack;
  DialogState dialogState = DialogState::opened;
};

}  // namespace game
