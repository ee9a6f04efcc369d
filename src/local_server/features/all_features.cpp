#include "local_server/core/features.h"

/// Declares a feature's one entry point and calls it, so that a feature needs no header.
#define FEATURE(Add)   \
  void Add(Features&); \
  Add(features)

namespace local_server {

Features AllFeatures() {
  Features features;
  FEATURE(AddAccounts);
  FEATURE(AddAds);
  FEATURE(AddBadges);
  FEATURE(AddCareer);
  FEATURE(AddChestSlots);
  FEATURE(AddChests);
  FEATURE(AddClubChest);
  FEATURE(AddClubs);
  FEATURE(AddCollection);
  FEATURE(AddConfiguration);
  FEATURE(AddDailyDeals);
  FEATURE(AddEventRaces);
  FEATURE(AddEvents);
  FEATURE(AddFreeCoins);
  FEATURE(AddLeagues);
  FEATURE(AddOffers);
  FEATURE(AddPurchases);
  FEATURE(AddQuests);
  FEATURE(AddRaces);
  FEATURE(AddRemoteLogs);
  FEATURE(AddShop);
  FEATURE(AddTutorial);
  FEATURE(AddWallet);
  return features;
}

}  // namespace local_server
