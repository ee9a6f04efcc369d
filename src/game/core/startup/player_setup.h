#pragma once

#include <string>

#include "engine/async/task.h"

// The steps that start-up and registration share.
namespace game {

/// Switches to the language of the nationality that goes with the system's language.
engine::Task<> LoadSystemLanguage();

engine::Task<> StartSocialAndAttribution();

/// Tells the server which device the player is on. `caller` names the class in the line of a cancellation.
engine::Task<> LogUserDevice(std::string caller);

}  // namespace game
