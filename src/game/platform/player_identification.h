#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "game/server/query_sub_section.h"

/// How the server recognises this device and this player. It outlives restarts. Never log a token.
namespace game::PlayerIdentification {

constexpr int GROUP_NOT_REPORTED = 0;
constexpr int NO_GROUP = -1;

/// The acquisition group of the campaign that brought this install.
inline int groupId = GROUP_NOT_REPORTED;
/// Issued by the server at the user lookup or the registration.
inline std::optional<std::string> secToken;
/// The id token of a successful games-service sign-in.
inline std::optional<std::string> socialID;

/// Signs in to the games service, once per process. Ends within 15 seconds, signed in or not.
engine::Task<> Initialize();

/// The identity arguments of the user lookup and the registration, once the sign-in has ended.
engine::Task<Arguments> GetDataAsync();

}  // namespace game::PlayerIdentification
