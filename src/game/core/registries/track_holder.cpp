/*
 * Looks up tracks in a table that is read from YAML once, at the first call, and answers a track's
 * questions about its discipline and tasks from the other registries and the profile.
 */
#include "game/core/registries/track_holder.h"

#include "engine/data/read.h"
#include "game/core/data_holder.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/core/registries/game_data_holder.h"
#include "game/prelude.h"

namespace game {

const TrackType& TrackData::trackType() const {
  if (const TrackType* type = GameDataHolder::GetTrackType(discipline)) return *type;
  throw DataError(fmt::format("Track {} has the unknown discipline {}", trackId, discipline));
}

int TrackData::tasksDone() const {
  return ResortCompletedTask::GetTrackTaskInfo(trackId).tasksDone;
}

bool TrackData::allTasksDone() const {
  const auto tasks = ResortCompletedTask::GetTrackTaskInfo(trackId);
  // Without the first test a track that has no tasks would count as complete, since 0 >= 0.
  return tasks.taskCount > 0 && tasks.tasksDone >= tasks.taskCount;
}

const TrackHolder& TrackHolder::instance() {
  static const TrackHolder holder{ReadAs<std::vector<TrackData>>(Node::Load("registries/tracks.yaml"))};
  return holder;
}

const TrackData* TrackHolder::GetTrack(int trackId) {
  const std::vector<TrackData>& tracks = instance().tracksArray;
  const auto track = std::ranges::find(tracks, trackId, &TrackData::trackId);
  return track == tracks.end() ? nullptr : &*track;
}

std::vector<const TrackData*> TrackHolder::GetTrackList(int resortId) {
  std::vector<const TrackData*> tracks;
  for (const DefinitionResort& entry : DataHolder::GetResortTracks(resortId)) {
    // A miss is pushed as null, so the list keeps the length and order of the resort's rows.
    // Callers must test each entry.
    tracks.push_back(GetTrack(entry.id_track));
  }
  return tracks;
}

}  // namespace game
