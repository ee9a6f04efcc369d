#pragma once

#include <stop_token>

#include "engine/render/sprite.h"
#include "game/core/modes.h"
#include "game/menu/shell/ui_menu_screen.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class UIResortScreenMainMenu;
class UIResortSliderMainMenu;

/// The menu's first screen: the resorts of one mode, the switch to the other, and whatever greets the player.
class UIHomeScreen : public UIMenuScreen {
  COMPONENT(UIHomeScreen, UIMenuScreen)

 public:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  /// "unlock" names a resort that the last race has won.
  void OnBeforeShow(ScreenParams param) override;

  /// Opens or closes the daily quests.
  void TriggerDailyQuest(bool activate);

  Ref<Object> freerideModeButton;

 private:
  Task<> RefreshChests();
  Task<> ShowOptionalDialogs();
  Task<> ShowWelcomeMessage();
  Task<> RefreshFreerideNotification();

  void ShowSettings();
  void EnableResortSlider();
  void OnNewsClick();
  static void OpenCommunityPage();

  Task<> ChangeMode();
  Task<> IntroduceFreeride();
  Task<> SwitchTo(TrackMode mode);
  void DisableEventSystem();
  void EnableEventSystem();

  Ref<Image> bgEffect;
  Sprite bgEffectAlpine, bgEffectFreeride;
  Ref<Object> alpineModeButton;
  /// Says that freeride is new to the player.
  Ref<Object> freerideNotification;
  Ref<Object> offerLeftBox, offerRightBox;
  Ref<Object> dailyQuestModal;
  Template communityWindowTemplate;
  Ref<UIResortSliderMainMenu> resortSlider;
  Ref<UIResortScreenMainMenu> uIResortScreen;
  Ref<Object> newsButton;
  Ref<Animator> animator;

  /// The mode whose resorts are in the carousel.
  TrackMode shownMode = TrackMode::Alpine;
  std::stop_source notificationQuery;
  SingleFlow welcomeFlow;
  bool holdsInput = false;
};

}  // namespace game
