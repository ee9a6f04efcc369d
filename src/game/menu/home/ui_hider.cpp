/*
 * Shows or hides parts of the home screen for players up to level 2, by their level and tutorial
 * state. The check runs once the tutorial has settled after the component is enabled, and again at
 * each tutorial state change until it is disabled.
 */
#include "game/menu/home/ui_hider.h"

#include "engine/scene/describe.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/menu/home/resort_rules.h"
#include "game/menu/home/ui_home_screen.h"
#include "game/tutorial/tutorial_state_handler.h"

namespace game {
namespace {

constexpr int LAST_BEGINNER_LEVEL = 2;

void SetVisible(const std::vector<Ref<Object>>& group, bool visible) {
  for (const Ref<Object>& object : group) {
    if (object) object->SetActive(visible);
  }
}

}  // namespace

DESCRIBE(UIHider) {
  FIELDS(showGroups);
}

void UIHider::OnEnable() {
  TutorialStateHandler::OnStateChanged.Add(this, &UIHider::CheckUI);
  StartRoutine(WaitAndCheckUI());
}

void UIHider::OnDisable() {
  TutorialStateHandler::OnStateChanged.RemoveAll(this);
}

Routine UIHider::WaitAndCheckUI() {
  co_await Tutorial()->WaitUntilSettled();
  CheckUI();
}

void UIHider::CheckUI() {
  // From level 3 on nothing is touched here, so the objects keep whatever visibility they have.
  if (Profile::Level > LAST_BEGINNER_LEVEL) return;
  SetVisible(showGroups[0], TutorialReached(TutorialState::CLICKTOCLOSEUPGRADEDIALOG));
  SetVisible(showGroups[1], Profile::Level > 1);
  CheckFreerideSwitch();
}

void UIHider::CheckFreerideSwitch() {
  const bool isAlpine = GameManager::Instance()->trackMode == TrackMode::Alpine;
  // In freeride the button stays hidden, as UIHomeScreen::SwitchTo offers the alpine button in its
  // place.
  Get<UIHomeScreen>()->freerideModeButton->SetActive(TutorialReached(TutorialState::ENDTUTORIAL) &&
                                                     isAlpine && HasFreerideResort());
}

}  // namespace game
