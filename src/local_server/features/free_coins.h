#pragma once

#include "local_server/core/context.h"

namespace local_server {

/// The `video_Ads` record of the shop's sections.
Json DescribeFreeCoins(Account& account);

}  // namespace local_server
