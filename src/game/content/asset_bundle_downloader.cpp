/*
 * Works out which track bundles the player needs and hands them, with their dependencies, to the
 * bundle manager. The tracks of the unlocked resorts count, and so do those of the next resort to
 * unlock, so its bundles are asked for ahead of time.
 */
#include "game/content/asset_bundle_downloader.h"

#include <fmt/ranges.h>

#include "engine/scene/describe.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/data_holder.h"
#include "game/core/registries/track_holder.h"

namespace game {
namespace {

constexpr int NO_RESORT = 0;

int NextResortToUnlock() {
  // The order of the table decides: the first resort that is neither unlocked nor marked as coming
  // soon is the next one.
  for (const DefinitionResortUnlock& resort : DataHolder::definitionResortUnlock) {
    const bool playable =
        resort.id_resort != NO_RESORT && resort.amount < DefinitionResortUnlock::COMING_SOON;
    if (playable && !DataHolder::unlockedResorts.contains(resort.id_resort)) return resort.id_resort;
  }
  return NO_RESORT;
}

std::string BundleOfTrack(int trackId) {
  const std::vector<TrackData>& tracks = TrackHolder::instance().tracksArray;
  const auto track = std::ranges::find(tracks, trackId, &TrackData::trackId);
  if (track == tracks.end()) {
    Log::Error("No TrackData found for track {} in TrackHolder", trackId);
    return {};
  }
  // An empty name means there is nothing to download, for a track of another load type as for an
  // unknown one.
  return track->loadType == TrackData::TrackLoadType::AssetBundle ? track->assetBundleName : "";
}

}  // namespace

DESCRIBE(AssetBundleDownloader) {}

std::vector<std::string> RequiredTrackBundles() {
  const int nextResort = NextResortToUnlock();
  std::vector<std::string> names;
  for (const DefinitionResorts& row : DataHolder::definitionResorts) {
    // With resorts 1 and 2 unlocked and 3 next, the tracks of 1, 2 and 3 pass and those of 4 are
    // skipped.
    if (row.id_resort != nextResort && !DataHolder::unlockedResorts.contains(row.id_resort)) continue;
    const std::string name = BundleOfTrack(row.id_track);
    // Several tracks may share a bundle, so each name is taken once, in table order.
    if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
  }
  return names;
}

Task<> AssetBundleDownloader::DownloadMissingBundles() {
  // The manager is initialised before it is asked for dependencies or downloads.
  co_await AssetBundleManager::Init();
  const std::vector<std::string> names = RequiredTrackBundles();
  Log::Info("Tracks require following bundles: {}", fmt::join(names, ", "));
  co_await AssetBundleManager::DownloadBundles(AssetBundleManager::WithDependencies(names));
}

}  // namespace game
