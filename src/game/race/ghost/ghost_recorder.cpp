/*
 * Samples the skier's run at a steady interval, adds points for jump starts, saltos and the finish
 * line, and stores the run on request. The start of the race begins a fresh recording. The finish
 * callback only ends the sampling and leaves the points in place, so a later StopRecording with
 * `saveData` can still keep them. The server's and the device's best are compared separately, so
 * one run may go to either, both or neither.
 */
#include "game/race/ghost/ghost_recorder.h"

#include "engine/scene/describe.h"
#include "game/core/data_holder.h"
#include "game/core/data_manipulator.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/track_holder.h"
#include "game/race/look/skier_animator_delegate.h"
#include "game/race/race_time.h"
#include "game/race/skier/skier.h"
#include "game/race_screens/ranking/resort_info.h"

namespace game {
namespace {

/// Keeps rounding from pushing a sample into the next step.
constexpr float INTERVAL_TOLERANCE = 0.0001f;

/// The server keeps the ghost of a player's best run only, so no other is worth sending.
bool BeatsServerRecord(int trackId, float newTime) {
  const TrackInfo* track = TrackInfo::GetTrackInfo(trackId);
  // With no track data, no entry of the player's own or no readable time there is nothing to beat,
  // so the run counts as a record. An equal time does not.
  if (!track) return true;
  const auto own = std::ranges::find(track->allTrackTimes, Profile::Id, &RankTableDataStruct::id_user);
  if (own == track->allTrackTimes.end()) return true;
  const auto record = RaceTime::Parse(own->finalTime);
  return !record || newTime < *record;
}

}  // namespace

DESCRIBE(GhostRecorder) {
  FIELDS(player, recordingInterval);
  HANDLERS(ForcedSave);
}

void GhostRecorder::Awake() {
  player->OnJumpingStartedCallback.Add(
      this, [this](float height, float length) { RecordPoint(SkierEvent::JumpStart, height, length); });
  player->OnSaltoCallback.Add(this, [this] { RecordPoint(SkierEvent::JumpSalto); });
  // RecordPoint ignores events once recording has stopped, so this point is kept only if it comes
  // before the finish callback below.
  player->OnHitFinishLineCallBack.Add(this, [this] { RecordPoint(SkierEvent::HitFinishLine); });
  player->OnFinishRacingCallback.Add(this, [this] { StopRecording(0, false); });
  player->GetInChildren<SkierAnimatorDelegate>()->OnStartRacingCallback.Add(this,
                                                                            &GhostRecorder::StartRecording);
}

void GhostRecorder::StartRecording() {
  // Has to be set before RecordPoint, which otherwise drops the opening point.
  isRecording = true;
  recorded = {};
  sinceLastSample = 0;
  RecordPoint(SkierEvent::None);
}

void GhostRecorder::FixedUpdate() {
  if (!isRecording || player->IsPaused()) return;
  sinceLastSample += Time::DeltaTime();
  // With steps of 0.02 and an interval of 0.3, fifteen steps may add up to 0.29999. That counts as
  // due here; without the tolerance the sample would come a step late.
  if (sinceLastSample - recordingInterval <= -INTERVAL_TOLERANCE) return;
  RecordPoint(SkierEvent::None);
  // Subtracting the interval instead of zeroing carries the remainder over, so the sampling does
  // not drift.
  sinceLastSample -= recordingInterval;
}

void GhostRecorder::RecordPoint(SkierEvent event, float jumpHeight, float jumpLength) {
  if (!isRecording) return;
  recorded.points.push_back({.time = player->timer.mainGameTimer,
                             .point = player->Owner().position,
                             .angle = FromEuler({0, 0, player->Motion().angle}),
                             .skierPhose = player->Pose().Lean(),
                             .skierTurnPhose = player->Pose().Turn(),
                             .skiEvent = event,
                             .jumpHeight = jumpHeight,
                             .jumpLength = jumpLength});
}

void GhostRecorder::StopRecording(float newTime, bool saveData) {
  isRecording = false;
  if (!saveData) return;
  const GameManager& manager = *GameManager::Instance();
  const bool isEvent = manager.gameMode == GameMode::Event;
  if (isEvent || BeatsServerRecord(manager.Track->trackId, newTime)) {
    DataHolder::currentUserPlayer->ghost = recorded.ToBase64();
  }
  if (!isEvent) KeepLocalBest(manager.Track->trackId, newTime);
}

void GhostRecorder::KeepLocalBest(int trackId, float newTime) const {
  const std::string timeFile = fmt::format("GhostBestTime{}", trackId);
  // A tie keeps the older run.
  if (const auto best = DataManipulator::Load<float>(timeFile); best && *best <= newTime) return;
  DataManipulator::Save(newTime, timeFile);
  if (recorded.points.empty()) return;
  const std::string packed = recorded.Pack();
  DataManipulator::Save(std::vector<uint8_t>(packed.begin(), packed.end()), fmt::format("Ghost{}", trackId));
}

void GhostRecorder::ForcedSave() {
  if (recorded.points.empty()) return;
  const TrackData& track = *GameManager::Instance()->Track;
  // Track 7 gives names that start with 7_Ghost_ and 7_SplitTime_ and end with the track's name.
  const auto save = [&](std::string_view kind, std::string_view text) {
    DataManipulator::SaveTaskData(text, fmt::format("{}_{}_{}", track.trackId, kind, track.trackName),
                                  "TaskData");
  };
  save("Ghost", recorded.ToBase64());
  save("SplitTime", DataHolder::currentUserPlayer->splitTime.value_or(""));
}

}  // namespace game
