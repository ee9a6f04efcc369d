#pragma once

#include "local_server/core/context.h"

namespace local_server {

/// Credits a gem pack or starts a collect pack. False when `product` is neither.
bool DeliverGemPack(Account& account, const std::string& product);

/// Credits the offer that sells `product`, and gives the hash of its chest, or an empty text for none.
/// Nothing when no offer does. A purchase that comes late, or once too often, has been paid for all the same.
std::optional<std::string> DeliverOffer(Account& account, const std::string& product);

/// Today's six `{id, status}` rows.
Json DescribeDailyDeals(Account& account);

}  // namespace local_server
