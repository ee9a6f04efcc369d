#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class AssetBundle;

/// Fills a resort's layered panorama with pictures of the panorama bundle each time it is shown.
class ResortPanoramaImageLoader : public Component {
  COMPONENT(ResortPanoramaImageLoader, Component)

 public:
  void OnEnable() override;

 private:
  Task<> LoadFromStorageAndFill(std::string bundleName);
  void FillBackground(const AssetBundle& bundle) const;
  void FillTiles(const AssetBundle& bundle) const;

  /// The tiles' pictures are named "<this>_0", "<this>_1" and so on.
  std::string bundlePanoramaName;
  int numberOfTileVariants = 6;
  std::vector<Ref<Image>> panoramaTileImages, paralaxMidImages, paralaxBackImages;
};

}  // namespace game
