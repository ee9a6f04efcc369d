/*
 * Maps the ad settings onto nested records, from which `AdMob::Init` takes the application id, the
 * three ad unit ids and whether to request ads at once.
 */
#pragma once

#include <string>

#include "engine/core/record.h"

namespace game {

/// assets/AdMobSettings.yaml.
struct AdMobSettings {
  struct AdUnitOSConfiguration {
    std::string adUnitIdRewarded;
    std::string adUnitIdChestInterstitial;
    std::string adUnitIdAfterplayInterstitial;
    RECORD(adUnitIdRewarded, adUnitIdChestInterstitial, adUnitIdAfterplayInterstitial)
  };

  struct AdUnitVariant {
    AdUnitOSConfiguration androidConfig;
    RECORD(androidConfig)
  };

  std::string appId;
  AdUnitVariant adUnitVariant;
  bool requestVideoOnInit = true;
  RECORD(appId, adUnitVariant, requestVideoOnInit)
};

}  // namespace game
