#pragma once

#include <map>
#include <memory>
#include <string>

namespace sdk {

/// One full-screen ad, good for one showing. The SDK keeps it while it loads or shows.
class Ad {
 public:
  virtual ~Ad() = default;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

/// Hears of an ad on the main thread. A rewarded ad that is watched to its end reports its opening, its
/// reward and its closing, in that order.
class AdListener {
 public:
  virtual void OnAdLoaded(const Ad& ad) = 0;
  virtual void OnAdFailedToLoad(const Ad& ad, const std::string& message) = 0;
  virtual void OnAdOpening(const Ad& ad) = 0;
  virtual void OnAdFailedToShow(const Ad& ad, const std::string& message) = 0;
  virtual void OnAdRewarded(const Ad& ad) = 0;
  virtual void OnAdClosed(const Ad& ad) = 0;
  /// The player followed an interstitial to another application.
  virtual void OnAdLeavingApplication(const Ad& ad) = 0;

 protected:
  ~AdListener() = default;
};

enum class AdFormat { Rewarded, Interstitial };

struct AdRequest {
  AdFormat format = AdFormat::Rewarded;
  std::string unitId;
  std::map<std::string, std::string> extras;
};

class Ads {
 public:
  virtual ~Ads() = default;
  /// Tells every network behind the SDK whether it may personalise its ads.
  virtual void SetConsent(bool personalized) = 0;
  virtual void Initialize(const std::string& appId) = 0;
  /// Returns before `listener`, which must outlive the ad, hears anything.
  virtual std::shared_ptr<Ad> Load(const AdRequest& request, AdListener& listener) = 0;
};

}  // namespace sdk
