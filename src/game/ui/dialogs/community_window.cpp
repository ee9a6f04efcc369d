/*
 * Opens one of two configured web pages from a handler, taking the chat address for any page but
 * `Page::Community`.
 */
#include "game/ui/dialogs/community_window.h"

#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "game/core/game_config.h"

namespace game {

DESCRIBE(CommunityWindow) {
  HANDLERS(OnClickVisitPage, OnClickAnimateClose);
}

void CommunityWindow::OnClickVisitPage(Page page) {
  Device::OpenUrl(page == Page::Community ? Config().pages.community : Config().pages.chat);
}

}  // namespace game
