// The track menu's way into a race.

#include "game/collection/chests/slots/full_chests_modal.h"
#include "game/collection/chests/slots/slot_rules.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/menu/tracks/ui_track_menu_screen.h"
#include "game/menu/tracks/ui_tracks_slider.h"
#include "game/race_screens/pre_race/preplay_screen.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/ui/loading/loading_task_extensions.h"

namespace game {
namespace {

/// In one run of the game. After that a race starts with full slots and no question.
constexpr int TIMES_TO_SHOW_FULL_CHESTS = 3;

Task<bool> GameCanStart() {
  if (!AreAllSlotsFull() || DataHolder::chestsFullDialogOpened >= TIMES_TO_SHOW_FULL_CHESTS) co_return true;
  ++DataHolder::chestsFullDialogOpened;
  co_return co_await FullChestsModal::Show();
}

}  // namespace

Task<> UITrackMenuScreen::CheckChestAndShowPreplayScreen() {
  const Ref<UITracksSliderItem> item = sliderContainer->SelectedItem();
  if (!item) co_return;
  const TrackData* track = item->track;
  // The player has chosen, so a swipe that is still to come must not choose again.
  StopAllRoutines();
  if (co_await GameCanStart()) co_await ShowPreplayScreen(track);
}

Task<> UITrackMenuScreen::ShowPreplayScreen(const TrackData* track) {
  std::shared_ptr<Opponent> opponent = SingleplayerOpponent::GetActiveOpponent(track->trackId);
  if (!opponent) {
    if (!resortDataTask.IsDone()) co_await ShowLoading(resortDataTask, &Owner());
    if (!IsAlive() || !IsActiveAndEnabled()) co_return;
    opponent = TrackInfo::GetNextOpponent(track->trackId);
  }
  if (!opponent) {
    Log::Warning("There is no opponent for track {}", track->trackId);
    co_return;
  }
  const std::span<const DefinitionResort> rows = DataHolder::GetResortTracks(shownResortId);
  const auto row = std::ranges::find(rows, track->trackId, &DefinitionResort::id_track);
  if (row == rows.end()) co_return;
  DataHolder::currentOpponentPlayer = opponent;
  if (!preplayScreen) preplayScreen = PreplayScreen::CreateInstance();
  preplayScreen->ShowPreplayScreen(track, opponent, GameDataHolder::GetSkier(row->recommended_skier),
                                   GameMode::Normal, Profile::Cards);
}

}  // namespace game
