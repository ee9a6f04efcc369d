#pragma once

#include "engine/animation/curve.h"
#include "game/menu/bars/notification_data.h"
#include "game/menu/shell/screen_name.h"

namespace game {

/// One tab of the bottom bar.
class NamedScreenButton : public Component {
  COMPONENT(NamedScreenButton, Component)

 public:
  void Highlight(bool on);
  /// Shows the badge if one of the rows is of this tab's group.
  void ShowBadge(const std::vector<NotificationData>& rows);
  bool HasBadge() const { return notificationIcon->IsActive(); }

  ScreenName screen = ScreenName::None;

 private:
  NotificationGroup group{};
  Ref<Object> highlightedButton, notificationIcon;
  Ref<Text> notificationText;
  Ref<Animator> buttonAnimator;
};

/// The tab bar along the bottom of the menu, with the badges and tool tips that the server asks for.
class UIBottomPanel : public Component {
  COMPONENT(UIBottomPanel, Component)

 public:
  /// The live bar, if there is one.
  static Ref<UIBottomPanel> Singleton() { return singleton; }

  void Awake() override { singleton = this; }
  void OnEnable() override;

  /// Slides in and marks the screen's tab. A screen without a tab leaves the mark where it is.
  void Show(ScreenName selectedButton, bool animate);
  void Hide(bool animate);
  /// Asks the server for the badges again, and drops an earlier query that is still running.
  Task<> RefreshNotification();
  /// As of the last answer.
  bool HasNotification(NotificationGroup group) const;
  /// While the server holds the events back, the events tab has no tag that calls the player to them.
  void SetEventsHeldBack(bool heldBack);

 private:
  void ProfileDeckButtonClick();
  void ShopButtonClick();
  void HomeButtonClick();
  void ClubsButtonClick();
  void EventsButtonClick();
  static void ShowScreen(ScreenName screen);

  void HighlightButton(ScreenName selectedButton);
  void ShowNotifications();
  void Toggle(bool hide, bool animate);
  Routine Slide(bool hide, bool animate);

  static inline Ref<UIBottomPanel> singleton;
  bool eventsHeldBack = false;

  Ref<NamedScreenButton> profileDeck, shop, home, clubs, events;
  Ref<Object> shopSpecialOfferTooltip, eventsUnlockTooltip, newEventTooltip;
  Curve ToggleMotionCurve;

  ScreenName currentScreen = ScreenName::None;
  std::vector<NotificationData> notificationData;
  std::stop_source notificationQuery;
  RoutineHandle slide;
  bool wasInShop = false;
};

}  // namespace game
