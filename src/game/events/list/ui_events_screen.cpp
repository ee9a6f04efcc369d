#include "engine/scene/describe.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_menu_screen.h"

namespace game {

/// The menu's events tab: the list, or what stands in for it until events open.
class UIEventsScreen : public UIMenuScreen {
  COMPONENT(UIEventsScreen, UIMenuScreen)

 public:
  void OnBeforeShow(ScreenParams param) override;

 private:
  enum class EventScreenState { LOCKED, OVERVIEW };

  static bool areEventsUnlocked() { return Profile::Level > 1; }

  Template locked, overview;
  /// Holds the current layout, or the maintenance notice that the list has left in its place.
  Ref<Object> layouts;

  EventScreenState currentScreenState = EventScreenState::LOCKED;
  Ref<Object> currentScreenGO;
};

DESCRIBE(UIEventsScreen) {
  FIELDS(locked, overview, layouts);
}

void UIEventsScreen::OnBeforeShow(ScreenParams) {
  const EventScreenState state = areEventsUnlocked() ? EventScreenState::OVERVIEW : EventScreenState::LOCKED;
  if (state == currentScreenState && currentScreenGO) return;
  layouts->DestroyChildren();
  currentScreenGO = Instantiate(state == EventScreenState::OVERVIEW ? overview : locked, layouts);
  currentScreenState = state;
}

}  // namespace game
