/*
 * Answers the two buttons of the forced update: one opens the configured store page, the other
 * sends a request to quit.
 */
#include "game/core/startup/ui_version_update.h"

#include "engine/input/input.h"
#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "game/core/game_config.h"

namespace game {

DESCRIBE(UIVersionUpdate) {
  HANDLERS(OnUpdateBtnClick, OnLaterBtnClick);
}

void UIVersionUpdate::OnUpdateBtnClick() {
  Device::OpenUrl(Config().pages.store);
}

void UIVersionUpdate::OnLaterBtnClick() {
  Input::Send(QuitRequested());
}

}  // namespace game
