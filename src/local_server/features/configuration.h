#pragma once

#include "local_server/core/context.h"

namespace local_server {

/// Hundredths of a second: the time of the rival of a track's task, as the game is told it, developers'
/// runs in place included. Nothing for a task that the track does not have.
std::optional<int> RivalTime(Context& context, int track, int task);

}  // namespace local_server
