#pragma once

#include <memory>

#include "sdk/ads.h"
#include "sdk/attribution.h"
#include "sdk/push.h"
#include "sdk/sign_in.h"
#include "sdk/social.h"
#include "sdk/store.h"

namespace sdk {

struct Services {
  std::shared_ptr<SignIn> signIn;
  std::shared_ptr<CloudAuth> cloudAuth;
  std::shared_ptr<Push> push;
  std::shared_ptr<Social> social;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<Ads> ads;
  std::shared_ptr<Store> store;
};

/// The platform's own services, until a test puts another in the place of one.
Services& Installed();

}  // namespace sdk
