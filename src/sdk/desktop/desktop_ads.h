#pragma once

#include "sdk/ads.h"

namespace sdk {

/// Shows a short overlay, labelled as simulated, in the place of every ad. It sends nothing anywhere.
class DesktopAds final : public Ads {
 public:
  /// How the ads that are loaded from now on behave.
  struct Conditions {
    float loadSeconds = 0.5f;
    bool failToLoad = false;
    bool failToShow = false;
  };

  void SetConsent(bool) override {}
  void Initialize(const std::string&) override {}
  std::shared_ptr<Ad> Load(const AdRequest& request, AdListener& listener) override;

  Conditions conditions;
};

}  // namespace sdk
