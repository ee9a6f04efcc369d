#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/io/json_value.h"

/// The game's side of the install-attribution SDK.
namespace game::AttributionCallbacks {

/// Starts the SDK, once per process. Ends when the install's acquisition group is known, when the SDK
/// reports an error, or after a time limit; in the last two cases the install has no group.
engine::Task<> Init();

/// Reports an event that the server asked for, with each member of `values` as text.
void TrackEvent(const std::string& name, const engine::JsonValue& values);

/// The number after a campaign name's last capital G, as in "Spring_G12".
std::optional<int> GroupOfCampaign(std::string_view campaign);

}  // namespace game::AttributionCallbacks
