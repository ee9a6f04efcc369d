/*
 * Two scoped enums for track and game modes, which don't convert to int implicitly.
 */
#pragma once

namespace game {

enum class TrackMode { Tutorial, Alpine, Freeride };

enum class GameMode { Normal, Event };

}  // namespace game
