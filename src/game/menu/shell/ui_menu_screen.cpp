/*
 * Passes a screen's navigation on to the menu shell and removes screens that are not kept.
 */
#include "game/menu/shell/ui_menu_screen.h"

#include "engine/scene/describe.h"
#include "game/menu/shell/ui_main_menu.h"

namespace game {

DESCRIBE(UIMenuScreen) {
  FIELDS(menuScreenName, backMenuScreenName, destroyAfterHide, showTopPanel, showBottomPanel);
  HANDLERS(ShowScreen, BackButtonHandler);
}

void UIMenuScreen::ShowScreen(ScreenName screenName, bool ignoreHistory) {
  MainMenu()->ShowScreen(screenName, {}, ignoreHistory);
  // The switch has only been started by now; a screen that is kept stays registered for its next
  // show.
  if (!destroyAfterHide) return;
  MainMenu()->DeleteLoadedScreen(menuScreenName);
  DestroyObject();
}

void UIMenuScreen::BackButtonHandler() {
  MainMenu()->BackButtonHandler();
}

}  // namespace game
