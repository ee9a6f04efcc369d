#pragma once

#include "engine/async/task.h"

/// Hands push tokens to the profile and the server, and tells the server which messages have arrived.
namespace game::NotificationHandler {

/// Every start-up calls this; the handlers are attached once per process.
engine::Task<> Initialize();

}  // namespace game::NotificationHandler
