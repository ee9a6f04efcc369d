/*
 * Builds the message for following a bad reference; `wasSet` tells a target that died from none
 * given.
 */
#include "engine/core/ref.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace engine {

DeadReference::DeadReference(const std::type_info& pointerType, bool wasSet)
    : std::logic_error(fmt::format("Followed {} reference to {}", wasSet ? "a dead" : "an empty",
                                   TypeName(pointerType))) {}

}  // namespace engine
