#pragma once

#include <set>

#include "local_server/core/context.h"

namespace local_server {

std::set<int> UnlockedResorts(Account& account);
void UnlockResort(Account& account, int resort);

/// Tasks are beaten in order, so this also tells which.
int TasksBeaten(Account& account, int track);
/// Also unlocks the resorts that the medals now suffice for. It pays nothing.
void SetTasksBeaten(Account& account, int track, int count);

}  // namespace local_server
