#pragma once

#include "local_server/features/races.h"

namespace local_server {

/// Enters the player into this season's cup of the track's resort, and keeps the race if it is their best
/// there.
void EnterRace(Account& account, const FinishedRace& race);

}  // namespace local_server
