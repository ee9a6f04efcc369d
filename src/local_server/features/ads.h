#pragma once

#include "local_server/core/context.h"

namespace local_server {

/// The store product that ends full-screen ads.
constexpr std::string_view NO_ADS_PRODUCT = "qv_interstitial_ads";

/// Whether the game has asked for the offer of that product, and the player has not bought it yet.
bool IsNoAdsOnOffer(Account& account);
void RemoveInterstitials(Account& account);

}  // namespace local_server
