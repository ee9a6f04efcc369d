#include "engine/animation/state_behaviour.h"

namespace game {

/// Hides the animator's object as the state that carries it is left, however it is left.
STATE_BEHAVIOUR(DeactiveOnExit, {.onExit = [](engine::Object& object) { object.SetActive(false); }});

}  // namespace game
