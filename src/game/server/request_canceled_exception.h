#pragma once

#include <string_view>

#include "engine/core/cancellation.h"
#include "engine/core/log.h"

namespace game {

/// The only failure of a server request: the game restarts, or the caller's own token was stopped. A flow
/// that does not catch it ends quietly where it stands, whatever it awaited the request through.
class RequestCanceledException : public engine::Cancellation {
 public:
  RequestCanceledException() : engine::Cancellation("Request was canceled due to restart.") {}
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
