#include "game/menu/shell/ui_main_menu.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/menu/bars/ui_top_panel.h"
#include "game/tutorial/race_tutorials.h"

namespace game {
namespace {

const std::string SCREEN_TEMPLATES = "Prefabs/UI/Screens/";

/// Created at the start, so that the tabs switch without a pause.
constexpr std::array ROOT_SCREENS{ScreenName::Home,  ScreenName::ProfileDeck, ScreenName::Clubs,
                                  ScreenName::Shop,  ScreenName::Track,       ScreenName::Settings,
                                  ScreenName::Events};

/// Keeps input off for as long as a switch is under way, however that ends.
struct InputLock {
  InputLock() { Pointer::SetEnabled(false); }
  ~InputLock() { Pointer::SetEnabled(true); }
};

}  // namespace

DESCRIBE(UIMainMenu) {
  FIELDS(TopPanel, BottomPanel);
}

Ref<UIMainMenu> MainMenu() {
  const Ref<GameManager> manager = GameManager::Instance();
  return manager ? manager->MainMenu : nullptr;
}

void UIMainMenu::Start() {
  const Ref<GameManager> manager = GameManager::Instance();
  const Ref<Object> root = Owner().Parent();
  if (manager->MainMenu && manager->MainMenu != this) {
    root->Destroy();
    return;
  }
  manager->MainMenu = this;
  manager->MainMenuRoot = root;
  root->KeepAcrossScenes();
  InitializeMenu();
}

void UIMainMenu::OnEnable() {
  OnSettingsOpen.Clear();
  OnSettingsOpen.Add(this, &UIMainMenu::OpenSettings);

  const Ref<GameManager> manager = GameManager::Instance();
  if (!manager || !manager->RestoreMenuStateOnReturn) return;
  StartRoutine(RestoreMenu(manager->MenuStateToRestore));
}

// The bars are enabled after the shell, and enabling the tab bar hides it; so they follow the screen only
// once it is shown, also when that is the screen from which the race began.
Routine UIMainMenu::RestoreMenu(MenuState state) {
  co_await Show(std::move(state), /*togglePanels=*/false);
  TogglePanels();
}

Task<> UIMainMenu::InitializeMenu() {
  co_await WaitUntil([] { return Profile::DataInitialized; });
  if (!IsAlive()) co_return;
  for (const ScreenName screen : ROOT_SCREENS) LoadScreen(screen);
  // The question of the data follows the account on the registration screen, and is asked again there at
  // every start until it has been answered.
  if (!Profile::IsRegistered() || !Profile::ConsentAnswered) {
    StartRoutine(Show({ScreenName::Register}));
    co_return;
  }
  // The tutorial's first race is played before anything of the menu: home would stand there, to be tapped,
  // for as long as the race loads.
  co_await WaitWhile(
      [] { return Tutorial() && Tutorial()->WaitingToSetState() && !GameManager::IsRestartScheduled(); });
  if (!IsAlive()) co_return;
  const Ref<FirstStartTutorial> firstRace = Scenes::FindFirst<FirstStartTutorial>();
  if (!firstRace || !firstRace->IsDue()) StartRoutine(Show({ScreenName::Home}));
}

void UIMainMenu::ShowScreen(ScreenName screen, ScreenParams param, bool ignoreInHistory) {
  Log::Info("ShowScreen - {}{}", EnumName(screen), param.IsEmpty() ? "" : " [" + param.ToString() + "]");
  StartRoutine(Show({screen, std::move(param), ignoreInHistory}));
}

void UIMainMenu::BackButtonHandler() {
  if (currentScreen->backMenuScreenName != ScreenName::None) {
    ShowScreen(currentScreen->backMenuScreenName);
  } else {
    ShowScreen(screenHistory.ScreenName, screenHistory.InitialScreenData, /*ignoreInHistory=*/true);
  }
}

void UIMainMenu::RefreshTopPanelData() {
  TopPanel->SetPanelData();
}

void UIMainMenu::HideTopPanel() {
  TopPanel->HideTopPanel();
}

void UIMainMenu::ShowTopPanel() {
  TopPanel->ShowTopPanel();
}

Ref<UIMenuScreen> UIMainMenu::GetScreen(ScreenName screen) const {
  for (const Ref<UIMenuScreen>& instance : subscreens) {
    if (instance && instance->menuScreenName == screen) return instance;
  }
  return nullptr;
}

void UIMainMenu::DeleteLoadedScreen(ScreenName screen) {
  std::erase(subscreens, GetScreen(screen));
  loadedScreens.erase(screen);
}

void UIMainMenu::LoadScreen(ScreenName screen) {
  if (!loadedScreens.insert(screen).second) return;
  Guarded([&] {
    subscreens.push_back(
        InstantiateInactive<UIMenuScreen>(Template::Load(SCREEN_TEMPLATES + EnumName(screen)), *this));
    subscreens.back()->OnCreated();
  });
}

Routine UIMainMenu::Show(MenuState state, bool togglePanels) {
  const bool isCurrent = currentScreen && currentScreen->menuScreenName == state.ScreenName;
  // Back from a race the shell is enabled before its screens are, and they must hear of it first.
  if (!isCurrent || !currentScreen->IsActiveAndEnabled()) {
    const InputLock lock;
    LoadScreen(state.ScreenName);
    co_await NextFrame();
  }

  const Ref<UIMenuScreen> screen = GetScreen(state.ScreenName);
  if (!screen) {
    Log::Error("No screen with name {} present even after load attempt", EnumName(state.ScreenName));
  } else if (screen == currentScreen) {
    screen->SetActive(true);
    screen->OnBeforeShow(state.InitialScreenData);
    RefreshTopPanelData();
  } else {
    SwitchTo(screen, state);
    if (togglePanels) TogglePanels();
  }
}

// A screen that fails in its own callback must not leave the menu between two screens.
void UIMainMenu::SwitchTo(Ref<UIMenuScreen> screen, const MenuState& state) {
  TopPanel->CloseToolTip();
  screen->showTopPanel ? ShowTopPanel() : HideTopPanel();
  if (currentScreen) {
    Guarded([this] { currentScreen->OnBeforeHide(); });
    currentScreen->SetActive(false);
  }
  screen->SetActive(true);
  Guarded([&] { screen->OnBeforeShow(state.InitialScreenData); });
  currentScreen = screen;
  if (!state.IgnoreHistory) screenHistory = state;
}

void UIMainMenu::TogglePanels() {
  if (!currentScreen || currentScreen->menuScreenName == ScreenName::Settings) return;
  if (!currentScreen->showBottomPanel) {
    BottomPanel->Hide(/*animate=*/true);
    return;
  }
  if (currentScreen->menuScreenName != ScreenName::Track) BottomPanel->RefreshNotification();
  BottomPanel->Show(currentScreen->menuScreenName, /*animate=*/true);
}

void UIMainMenu::OpenSettings() {
  GetScreen(ScreenName::Settings)->SetActive(true);
}

}  // namespace game
