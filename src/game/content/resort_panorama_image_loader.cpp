/*
 * Waits for the panorama bundle, then gives the middle and back layers one fixed picture each and
 * lets the tiles cycle through numbered variants.
 */
#include "game/content/resort_panorama_image_loader.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "game/content/asset_bundle_manager.h"

namespace game {

DESCRIBE(ResortPanoramaImageLoader) {
  FIELDS(bundlePanoramaName, numberOfTileVariants, panoramaTileImages, paralaxMidImages, paralaxBackImages);
}

void ResortPanoramaImageLoader::OnEnable() {
  LoadFromStorageAndFill("resortpanoramas");
}

Task<> ResortPanoramaImageLoader::LoadFromStorageAndFill(std::string bundleName) {
  const std::shared_ptr<AssetBundle> bundle = co_await AssetBundleManager::GetBundle(bundleName);
  if (!bundle) Log::Error("Could not load asset bundle {}", bundleName);
  // The component may have been destroyed during the wait, and its images must not be touched
  // then.
  if (!bundle || !IsAlive()) co_return;
  FillBackground(*bundle);
  FillTiles(*bundle);
}

void ResortPanoramaImageLoader::FillBackground(const AssetBundle& bundle) const {
  for (const Ref<Image>& image : paralaxMidImages) image->sprite = bundle.LoadSprite("mountain_back");
  for (const Ref<Image>& image : paralaxBackImages) image->sprite = bundle.LoadSprite("sky");
}

void ResortPanoramaImageLoader::FillTiles(const AssetBundle& bundle) const {
  for (int index = 0; const Ref<Image>& tile : panoramaTileImages) {
    // With 6 variants the tiles get 0 to 5 and the seventh gets 0 again. The lower bound of 1
    // prevents a division by zero.
    const int variant = index++ % std::max(numberOfTileVariants, 1);
    tile->sprite = bundle.LoadSprite(fmt::format("{}_{}", bundlePanoramaName, variant));
  }
}

}  // namespace game
