#pragma once

#include <string>
#include <vector>

#include "game/core/registries/registry_records.h"

namespace game {

/// A track's name and where its content is.
struct TrackData {
  enum class TrackLoadType { Resources, AssetBundle };

  int trackId = 0;
  std::string trackName;
  int discipline = 0;  ///< A `TrackType::id`.
  std::string prefabName;
  TrackLoadType loadType = TrackLoadType::Resources;
  std::string assetBundleName;
  RECORD(trackId, trackName, discipline, prefabName, loadType, assetBundleName)

  const TrackType& trackType() const;

  int tasksDone() const;
  bool anyTaskDone() const { return tasksDone() > 0; }
  /// False for a track without opponents.
  bool allTasksDone() const;
};

/// Every track that the game can load, from assets/registries/tracks.yaml. Pointers to them stay valid.
struct TrackHolder {
  static const TrackHolder& instance();

  /// Null for an unknown track.
  static const TrackData* GetTrack(int trackId);
  /// A resort's tracks in their order, with null where this version of the game lacks one.
  static std::vector<const TrackData*> GetTrackList(int resortId);

  std::vector<TrackData> tracksArray;
};

}  // namespace game
