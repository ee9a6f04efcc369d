#include "game/clubs/screen/club_menu_manager.h"

#include "engine/scene/describe.h"
#include "game/clubs/screen/club_advantages.h"

namespace game {

DESCRIBE(ClubMenuManager) {
  FIELDS(currentMenuState, screenTabs);
  HANDLERS(ChangeTab, ShowClubAdvantages);
}

void ClubMenuManager::ChangeTab(ClubMenuState state) {
  if (std::exchange(currentMenuState, state) != state) ShowTab();
}

void ClubMenuManager::ShowTab() {
  for (const ScreenTab& tab : screenTabs) {
    // A tab may have only its marker in the bar, or only its content.
    for (const Ref<Object>& part : {tab.menuItem, tab.screen}) {
      if (part) part->SetActive(tab.menuState == currentMenuState);
    }
  }
  OnClubMenuChanged.Raise();
}

void ClubMenuManager::ShowClubAdvantages() {
  ClubAdvantages::ShowModal();
}

}  // namespace game
