/*
 * Plays the part of an ad network with a timer and an overlay. Loading copies the current
 * conditions into a new ad, whose coroutine waits and then reports success or failure to the
 * listener. Showing the ad opens the overlay and turns its events into the listener's reward and
 * closing calls.
 */
#include "sdk/desktop/desktop_ads.h"

#include "engine/async/waits.h"
#include "engine/scene/template.h"
#include "sdk/desktop/simulated_ad_overlay.h"

namespace sdk {
namespace {

class DesktopAd final : public Ad, public std::enable_shared_from_this<DesktopAd> {
 public:
  DesktopAd(AdFormat format, DesktopAds::Conditions conditions, AdListener& listener)
      : format(format), conditions(conditions), listener(listener) {}

  engine::Task<> Load() {
    co_await engine::WaitForRealSeconds(conditions.loadSeconds);
    loaded = !conditions.failToLoad;
    loaded ? listener.OnAdLoaded(*this) : listener.OnAdFailedToLoad(*this, "No ad is available.");
  }

  bool IsLoaded() const override { return loaded; }

  void Show() override {
    // The flag is cleared before failToShow is looked at, so a failed showing uses the ad up too,
    // and a second Show reports a failure.
    if (!std::exchange(loaded, false) || conditions.failToShow) {
      listener.OnAdFailedToShow(*this, "The ad cannot be played.");
      return;
    }
    const auto overlay = engine::Instantiate<SimulatedAdOverlay>("Sdk/SimulatedAd");
    // The handlers share ownership of the ad, which keeps it alive as long as the overlay holds
    // them, even if the caller has dropped it.
    const auto self = shared_from_this();
    overlay->SetRewarded(format == AdFormat::Rewarded);
    overlay->onRewarded.Add([self] { self->listener.OnAdRewarded(*self); });
    overlay->onClosed.Add([self] { self->listener.OnAdClosed(*self); });
    listener.OnAdOpening(*this);
  }

 private:
  const AdFormat format;
  const DesktopAds::Conditions conditions;
  AdListener& listener;
  bool loaded = false;
};

}  // namespace

std::shared_ptr<Ad> DesktopAds::Load(const AdRequest& request, AdListener& listener) {
  const auto ad = std::make_shared<DesktopAd>(request.format, conditions, listener);
  ad->Load();
  return ad;
}

}  // namespace sdk
