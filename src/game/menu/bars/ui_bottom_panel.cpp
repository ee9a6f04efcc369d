/*
 * Runs a sliding tab bar whose badges and tool tips are drawn from one stored list of server rows.
 * RefreshNotification replaces that list and has ShowNotifications redraw from it, while
 * SetEventsHeldBack redraws from the same list without a new query. Show and Hide move the bar
 * through Toggle, which keeps one Slide routine running at a time, and the pivot itself records
 * how far a slide has come. A tab click leads to ShowScreen; the marked tab changes when Show is
 * called.
 */
#include "game/menu/bars/ui_bottom_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/clubs/club_data.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/audio/audio_manager.h"

namespace game {
namespace {

// The bar stands on the bottom edge of the screen, so its pivot says how far it has sunk below it.
constexpr float SHOWN_PIVOT = 0;
constexpr float HIDDEN_PIVOT = 1;

// Catches the cancellation itself, because ClubsButtonClick starts it without awaiting it and
// would not see the exception.
Task<> RefreshClubChest() try {
  co_await ClubData::GetClubChestInfo(/*forceQuery=*/true);
} catch (const RequestCanceledException&) {
  LogCanceled("UIBottomPanel.RefreshClubChest");
}

}  // namespace

DESCRIBE(NamedScreenButton) {
  FIELDS(screen, group, highlightedButton, notificationIcon, notificationText, buttonAnimator);
}

void NamedScreenButton::Highlight(bool on) {
  highlightedButton->SetActive(on);
  buttonAnimator->SetBool("active", on);
}

// Hides the icon first, so that the badge goes away once its group has no row. A row with a count
// of 0 still lights the badge, and a row without a count lights it with an empty text. If two rows
// share the group, the later one sets the text.
void NamedScreenButton::ShowBadge(const std::vector<NotificationData>& rows) {
  notificationIcon->SetActive(false);
  for (const NotificationData& row : rows) {
    if (!row.IsOf(group)) continue;
    notificationIcon->SetActive(true);
    notificationText->text = row.total_notifications ? std::to_string(*row.total_notifications) : "";
  }
}

DESCRIBE(UIBottomPanel) {
  FIELDS(profileDeck, shop, home, clubs, events, shopSpecialOfferTooltip, eventsUnlockTooltip,
         newEventTooltip, ToggleMotionCurve);
  HANDLERS(ProfileDeckButtonClick, ShopButtonClick, HomeButtonClick, ClubsButtonClick, EventsButtonClick);
}

// Sinks the bar on activation, so that the Show that woke it has the whole way to slide.
void UIBottomPanel::OnEnable() {
  Owner().rect.pivot.y = HIDDEN_PIVOT;
}

void UIBottomPanel::Show(ScreenName selectedButton, bool animate) {
  // Activation has to come before the slide, since OnEnable sinks the pivot to 1 and would undo a
  // bar that is already raised.
  SetActive(true);
  Toggle(/*hide=*/false, animate);
  HighlightButton(selectedButton);
}

void UIBottomPanel::Hide(bool animate) {
  Toggle(/*hide=*/true, animate);
}

Task<> UIBottomPanel::RefreshNotification() try {
  if (!Profile::IsRegistered()) co_return;
  // The old source is stopped and a fresh one takes its place. A stop_source can't be rearmed, so
  // a token from the old one would already ask the new query to stop.
  std::exchange(notificationQuery, {}).request_stop();
  notificationData = co_await ServerApi::GetNotificationAsync(notificationQuery.get_token());
  if (IsAlive()) ShowNotifications();
} catch (const RequestCanceledException&) {
  LogCanceled("UIBottomPanel.RefreshNotification");
}

bool UIBottomPanel::HasNotification(NotificationGroup group) const {
  return std::ranges::any_of(notificationData,
                             [group](const NotificationData& row) { return row.IsOf(group); });
}

void UIBottomPanel::ProfileDeckButtonClick() {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().menu_profileDeck);
  ShowScreen(ScreenName::ProfileDeck);
}

void UIBottomPanel::ShopButtonClick() {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().menu_shop);
  // Keeps the special offer tool tip away from the next ShowNotifications on. Nothing in this
  // class sets it back.
  wasInShop = true;
  ShowScreen(ScreenName::Shop);
}

void UIBottomPanel::HomeButtonClick() {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().menu_home);
  ShowScreen(ScreenName::Home);
}

void UIBottomPanel::ClubsButtonClick() {
  // Not awaited, so the screen opens without waiting for the chest query.
  if (clubs->HasBadge()) RefreshClubChest();
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().menu_club);
  ShowScreen(ScreenName::Clubs);
}

void UIBottomPanel::EventsButtonClick() {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().menu_events);
  ShowScreen(ScreenName::Events);
}

// A click on the tab of the screen that is already open resets that screen instead of showing it
// again.
void UIBottomPanel::ShowScreen(ScreenName screen) {
  const Ref<UIMenuScreen> current = MainMenu()->CurrentScreen();
  current->menuScreenName == screen ? current->ResetScreen() : MainMenu()->ShowScreen(screen);
}

void UIBottomPanel::HighlightButton(ScreenName selectedButton) {
  const std::array tabs{profileDeck, shop, home, clubs, events};
  // With Shop marked, passing Home moves the mark, while passing a screen that none of the five
  // tabs has leaves currentScreen at Shop.
  if (std::ranges::any_of(tabs, [=](const auto& tab) { return tab->screen == selectedButton; }))
    currentScreen = selectedButton;
  for (const auto& tab : tabs) tab->Highlight(tab->screen == currentScreen);
}

void UIBottomPanel::ShowNotifications() {
  for (const auto& tab : {profileDeck, shop, home, clubs, events}) tab->ShowBadge(notificationData);
  // The tool tips ask only whether a row of the group exists, so a row with a count of 0 shows
  // them too.
  shopSpecialOfferTooltip->SetActive(HasNotification(NotificationGroup::SpecialOffer) && !wasInShop &&
                                     TutorialReached(TutorialState::ENDTUTORIAL));
  eventsUnlockTooltip->SetActive(HasNotification(NotificationGroup::EventsUnlocked) && !eventsHeldBack);
  newEventTooltip->SetActive(HasNotification(NotificationGroup::NewEvent) && !eventsHeldBack);
}

void UIBottomPanel::SetEventsHeldBack(bool heldBack) {
  eventsHeldBack = heldBack;
  ShowNotifications();
}

void UIBottomPanel::Toggle(bool hide, bool animate) {
  // Two slides at once would both write the pivot, so the old one ends before the new one starts.
  slide.Stop();
  slide = StartRoutine(Slide(hide, animate));
}

// Carries on from wherever an interrupted slide has left the bar.
Routine UIBottomPanel::Slide(bool hide, bool animate) {
  const float from = hide ? SHOWN_PIVOT : HIDDEN_PIVOT;
  const float to = hide ? HIDDEN_PIVOT : SHOWN_PIVOT;
  const float endTime = ToggleMotionCurve.Duration();
  // The start time is the share of the way already covered. With a duration of 0.4 and the pivot
  // at 0.25, hiding begins at 0.1 and showing at 0.3. Without `animate` the body does not run and
  // the pivot jumps to its end.
  for (float t = InverseLerp(from, to, Owner().rect.pivot.y) * endTime; animate && t < endTime;
       t += Time::DeltaTime()) {
    Owner().rect.pivot.y = Lerp(from, to, ToggleMotionCurve(t));
    co_await NextFrame();
  }
  Owner().rect.pivot.y = to;
  // Comes last so that the bar stays active while it sinks. A hiding slide that Show interrupts
  // does not get here.
  if (hide) SetActive(false);
}

}  // namespace game
