/*
 * Fills a window with one row per track and hands the picked index back to whoever awaits
 * InitializeAsync. That task sets the header, loads the resort's picture from a bundle, adds the
 * rows and then waits until dialogState leaves opened. A tap on a row stores selectedTrack and
 * closes the window; the close button closes it without a pick. The object itself lasts until
 * OnAnimEventDestroy.
 */
#include "game/menu/tracks/medals_window.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/asset_bundle.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/game_manager.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/menu/home/resort_rules.h"
#include "game/menu/tracks/ui_tracks_slider_item.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {

DESCRIBE(MedalsWindowButton) {
  FIELDS(trackName, trackType, medals, currentTrackSprite, separatorImage, currentTrackSeparator, lockSprite,
         button);
}

void MedalsWindowButton::Set(const TrackData& trackData, int index, bool unlocked, bool isCurrentSliderItem) {
  // The index counts from zero and the shown number from one, so index 0 gives "1" before the
  // name.
  trackName->text = fmt::format("{} {}", index + 1, Utf8::ToUpper(trackData.trackName));
  ShowTranslated(*trackType,
                 [key = trackData.trackType().translateId] { return Utf8::ToUpper(Translate(key)); });
  for (int i = 0; i < std::ssize(medals); ++i) {
    medals[i]->sprite = SmallMedal();
    // With two tasks done the first two medals turn white, and a third keeps the color of its
    // template.
    if (i < trackData.tasksDone()) medals[i]->color = WHITE;
  }
  // Other rows keep the background and separator of their template.
  if (isCurrentSliderItem) {
    Get<Image>()->sprite = currentTrackSprite;
    separatorImage->sprite = currentTrackSeparator;
  }
  lockSprite->SetActive(!unlocked);
  button->interactable = unlocked;
}

DESCRIBE(MedalsWindow) {
  FIELDS(resortName, medalsCounter, resortMap, medalHeader, medalsCounterImage, assetBundleName,
         medalsWindowButton, content, animator);
  HANDLERS(OnClickClose, OnAnimEventDestroy);
}

Task<std::optional<int>> MedalsWindow::InitializeAsync(std::vector<const TrackData*> tracksData,
                                                       int currentIndex) {
  const Resort* resort = GameDataHolder::GetResort(GameManager::Instance()->CurrentResortID);
  if (!resort) co_return std::nullopt;
  resortName->text = Utf8::ToUpper(resort->resortName);
  medalHeader->sprite = medalsCounterImage->sprite = MediumMedal();

  const std::shared_ptr<AssetBundle> bundle = co_await AssetBundleManager::GetBundle(assetBundleName);
  // The window may have been destroyed while the bundle was loading, so this is checked before its
  // members are used again.
  if (!IsAlive()) co_return std::nullopt;
  if (!bundle) {
    Log::Error("Could not load asset bundle {}", assetBundleName);
    co_return std::nullopt;
  }
  resortMap->sprite = bundle->LoadSprite(resort->unlockedResortImage);
  AddRows(tracksData, currentIndex);

  // Waits for the state and not for the destruction, so the caller gets its answer while the
  // closing animation still plays.
  co_await WaitWhile([this] { return IsAlive() && dialogState == DialogState::opened; });
  co_return selectedTrack;
}

void MedalsWindow::AddRows(const std::vector<const TrackData*>& tracks, int currentIndex) {
  int won = 0;
  int total = 0;
  for (int i = 0; i < std::ssize(tracks); ++i) {
    const auto [taskCount, tasksDone] = ResortCompletedTask::GetTrackTaskInfo(tracks[i]->trackId);
    won += tasksDone;
    total += taskCount;
    const auto row = Instantiate<MedalsWindowButton>(medalsWindowButton, content);
    row->Set(*tracks[i], i, IsTrackUnlocked(tracks, i), i == currentIndex);
    // The index is captured by value, because the loop's variable changes and is gone by the time
    // of a tap.
    row->button->onClick.Add(this, [this, i] { OnClickSelect(i); });
  }
  // Five medals won out of twelve give "5/12", with the total in its own color.
  medalsCounter->text = fmt::format("{}/<#C2D6EE>{}</color>", won, total);
}

void MedalsWindow::OnClickSelect(int index) {
  // A tap during the closing animation is ignored, so it cannot change the pick.
  if (dialogState != DialogState::opened) return;
  // Stored before closing, because the change of state is what lets InitializeAsync return it.
  selectedTrack = index;
  OnClickClose();
}

void MedalsWindow::OnClickClose() {
  if (dialogState != DialogState::opened) return;
  dialogState = DialogState::closing;
  animator->SetTrigger("Close");
}

void MedalsWindow::OnAnimEventDestroy() {
  dialogState = DialogState::closed;
  DestroyObject();
}

}  // namespace game
