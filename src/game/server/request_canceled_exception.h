#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"

namespace game {

/// The only failure of a server request: the game restarts, or the caller's own token was stopped.
class RequestCanceledException : public std::runtime_error {
 public:
  RequestCanceledException() : std::runtime_error("Request was canceled due to restart.") {}
};

/// How a flow ends when one of its requests is cancelled:
///
///     Task<> ClubTab::Refresh() try {
///       Show(co_await ServerApi::GetClubInfoAsync(clubId));
///     } catch (const RequestCanceledException&) {
///       LogCanceled("ClubTab.Refresh");
///     }
inline void LogCanceled(std::string_view flow) {
  engine::Log::Info("{} is canceled due to canceled server request.", flow);
}

}  // namespace game
