#pragma once

#include <string>

/// Reports errors to the server's log tables in the background. A report that cannot be delivered is
/// dropped without a word, so one error never breeds another.
namespace game::ErrorLogHandler {

constexpr const char* APP_ERROR = "app_error";
constexpr const char* CONNECTION_ERRORS = "connection_errors";

/// Takes the description of the device that goes with every client-side report.
void Initialize();

/// For an error that the server answered with.
void ErrorLog(std::string message, std::string category);

/// For a problem on this device.
void ErrorLogUnity(std::string message, std::string category);

}  // namespace game::ErrorLogHandler
