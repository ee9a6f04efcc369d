/*
 * Works out which bundles have to be downloaded before the menu opens. It gathers the track
 * bundles of the unlocked resorts and the next one, adds the caller's and widens the list by
 * dependencies. Then it drops what is up to date or can be copied from the install files, so
 * asking the question may also fill the cache.
 */
#include "game/core/startup/required_bundles.h"

#include "game/content/asset_bundle_manager.h"
#include "game/core/data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/prelude.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

/// The first resort that can be unlocked and is not; 0 when there is none.
int NextResort() {
  for (const DefinitionResortUnlock& resort : DataHolder::definitionResortUnlock) {
    const bool isLocked = resort.id_resort != 0 && !DataHolder::unlockedResorts.contains(resort.id_resort);
    // An amount of COMING_SOON or more marks a resort that can't be unlocked yet, so the search
    // moves on to the next row.
    if (isLocked && resort.amount < DefinitionResortUnlock::COMING_SOON) return resort.id_resort;
  }
  return 0;
}

Names TrackBundles() {
  const int nextResort = NextResort();
  Names names;
  for (const DefinitionResorts& row : DataHolder::definitionResorts) {
    if (row.id_resort != nextResort && !DataHolder::unlockedResorts.contains(row.id_resort)) continue;
    const TrackData* track = TrackHolder::GetTrack(row.id_track);
    if (!track) {
      Log::Error("No TrackData found for track {} in TrackHolder", row.id_track);
    } else if (track->loadType == TrackData::TrackLoadType::AssetBundle && !track->assetBundleName.empty()) {
      names.push_back(track->assetBundleName);
    }
  }
  return names;
}

/// True when the game was installed with the current copy of the bundle, and that is now in the cache.
bool TakeFromInstallFiles(const std::string& name) {
  const auto* bundle = AssetBundleManager::Bundles().Find(name);
  // The copy runs only when the shipped hash equals the catalogue's, so an outdated file isn't
  // copied over.
  return bundle && bundle->hash == AssetBundleManager::GetStreamingAssetsHash(name) &&
         AssetBundleManager::CopyFromStreamingAssets(name);
}

}  // namespace

std::vector<std::string> GetRequiredBundles(const std::vector<std::string>& always) {
  Names wanted = TrackBundles();
  wanted.insert(wanted.end(), always.begin(), always.end());

  Names required;
  for (const std::string& name : AssetBundleManager::WithDependencies(wanted)) {
    if (AssetBundleManager::BundleNeedsUpdate(name) && !TakeFromInstallFiles(name)) required.push_back(name);
  }
  return required;
}

}  // namespace game
