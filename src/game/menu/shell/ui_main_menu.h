#pragma once

#include <set>

#include "game/menu/shell/ui_menu_screen.h"

namespace game {

class UIBottomPanel;
class UITopPanel;

/// The menu's shell: it creates the screens, switches between them, remembers one step back and shows the
/// bars that each asks for. Reached as `GameManager::Instance()->MainMenu`, or `MainMenu()`.
class UIMainMenu : public Component {
  COMPONENT(UIMainMenu, Component)

 public:
  /// Raising it lays the settings over the current screen.
  static inline Event<> OnSettingsOpen;
  static inline Event<> OnSettingsClose;

  void Start() override;
  void OnEnable() override;

  /// Returns at once; the switch happens in the next frame. Does nothing while the menu is hidden by a race.
  void ShowScreen(ScreenName screen, ScreenParams param = {}, bool ignoreInHistory = false);
  void BackButtonHandler();

  /// Redraws the top bar from the profile.
  void RefreshTopPanelData();
  void HideTopPanel();
  void ShowTopPanel();

  Ref<UIMenuScreen> CurrentScreen() const { return currentScreen; }
  /// Empty for a screen that has not been created.
  Ref<UIMenuScreen> GetScreen(ScreenName screen) const;
  /// Forgets a screen that is about to destroy itself, so that the next show creates it anew.
  void DeleteLoadedScreen(ScreenName screen);

  Ref<UITopPanel> TopPanel;
  Ref<UIBottomPanel> BottomPanel;

 private:
  Task<> InitializeMenu();
  void LoadScreen(ScreenName screen);
  /// Without `togglePanels` the bars stay as they are, for the caller to set.
  Routine Show(MenuState state, bool togglePanels = true);
  Routine RestoreMenu(MenuState state);
  void SwitchTo(Ref<UIMenuScreen> screen, const MenuState& state);
  void TogglePanels();
  void OpenSettings();

  std::vector<Ref<UIMenuScreen>> subscreens;
  /// Also those whose template failed to load, which is not tried again.
  std::set<ScreenName> loadedScreens;
  Ref<UIMenuScreen> currentScreen;
  MenuState screenHistory;
};

/// The menu's shell; empty before the menu has started and during a restart.
Ref<UIMainMenu> MainMenu();

}  // namespace game
