#pragma once

#include "engine/async/task.h"

namespace game::FBSDK {

/// Starts the social network's SDK, once per process. Ends whether or not that succeeded.
engine::Task<> Init();

}  // namespace game::FBSDK
