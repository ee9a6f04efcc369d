#pragma once

#include <string>

#include "engine/core/record.h"

namespace game {

/// The server's verdict on a purchase.
struct ActionBuyData {
  bool result = false;
  std::string hash;  ///< Names what was granted, for the call that fetches it.
  RECORD(result, hash)
};

}  // namespace game
