#pragma once

#include "game/prelude.h"

namespace game {

/// Lays out the component's object and everything active below it now, instead of late in the frame.
void ForceLayout(const Component& component);

}  // namespace game
