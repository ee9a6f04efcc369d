#pragma once

#include <string>

#include "engine/async/task.h"

// The steps that start-up and registration share.
namespace game {

/// The game's language for the nationality that goes with the system's language.
std::string SystemGameLanguage();
/// Switches to that language.
engine::Task<> LoadSystemLanguage();

engine::Task<> StartSocialAndAttribution();

/// Tells the server which device the player is on. `caller` names the class in the line of a cancellation.
engine::Task<> LogUserDevice(std::string caller);

}  // namespace game
