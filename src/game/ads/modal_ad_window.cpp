/*
 * Runs a dialog in which the player pays with an ad, takes the other button or cancels, and
 * answers with the button that counts. `clickState` lets one choice act at a time. The ad button
 * hands over to the processor, after which the events decide: a reward is confirmed with the
 * server, a closing without one cancels, and a failure to show lets the player choose again. Each
 * final outcome ends the subscriptions.
 */
#include "game/ads/modal_ad_window.h"

#include "engine/core/type_name.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "game/server/request_canceled_exception.h"

namespace game {

DESCRIBE(ModalAdWindow) {
  FIELDS(loadingButton);
  HANDLERS(AdButton, OtherButtonClick);
}

Task<ModalWindow::BUTTON_CLICKED> ModalAdWindow::ShowAdOrGems(std::shared_ptr<IAdProcessor> adProcessor,
                                                              ModalContent content, bool activeAdButton) {
  const bool forEvent = adProcessor->videoType == AdMob::VideoType::EventBuyIn;
  const auto window =
      Instantiate<ModalAdWindow>(forEvent ? "ModalWindow/ModalAdWindow_Events" : "ModalWindow/ModalAdWindow");
  return window->InitializeAdWindow(std::move(adProcessor), std::move(content), activeAdButton);
}

Task<ModalWindow::BUTTON_CLICKED> ModalAdWindow::InitializeAdWindow(std::shared_ptr<IAdProcessor> processor,
                                                                    ModalContent content,
                                                                    bool activeAdButton) {
  const Task<BUTTON_CLICKED> answer = Initialize(std::move(content));
  AdButtonActive = activeAdButton;
  secondButton->Get<Button>()->interactable = activeAdButton;

  adProcessor = std::move(processor);
  AdMob::OnReward.Add(this, &ModalAdWindow::OnReward);
  // The handler ignores the type it is sent and checks the queue itself, since an ad requested for
  // one rewarded use serves the others too.
  AdMob::OnVideoLoaded.Add(this, &ModalAdWindow::OfferAdIfLoaded);
  adProcessor->onAdClosed.Add(this, &ModalAdWindow::OnAdClosed);
  adProcessor->onAdFailedToShow.Add(this, &ModalAdWindow::OnAdFailedToShow);
  // An ad that loaded before the dialog opened raises no further event, so the queue is checked
  // once here.
  OfferAdIfLoaded();
  return answer;
}

void ModalAdWindow::AdButton() {
  if (!IsUndecided()) return;
  // From now on `IsUndecided` is false, so further clicks are ignored and a newly loaded ad does
  // not bring the button back.
  clickState = WindowClickState::AdButton;
  ShowAdButton(false);
  adProcessor->RequestAd();
}

void ModalAdWindow::OtherButtonClick() {
  Choose(WindowClickState::GemButton, BUTTON_CLICKED::firstButton);
}

void ModalAdWindow::CancelButton() {
  Choose(WindowClickState::CancelButton, BUTTON_CLICKED::cancelButton);
}

void ModalAdWindow::OnDestroy() {
  Log::Info("Modal Ad Window is being destroyed.");
}

bool ModalAdWindow::IsUndecided() const {
  return state == DialogState::opened && clickState == WindowClickState::None;
}

void ModalAdWindow::Choose(WindowClickState choice, BUTTON_CLICKED button) {
  if (!IsUndecided()) return;
  clickState = choice;
  OnButtonPressed(button);
  Unsubscribe();
}

void ModalAdWindow::ShowAdButton(bool show) {
  secondButton->SetActive(show);
  loadingButton->SetActive(!show);
}

void ModalAdWindow::OfferAdIfLoaded() {
  // If the ad button is inactive, it is shown disabled at once, because there is no point in
  // displaying a wait for an ad.
  if (IsUndecided()) ShowAdButton(!AdButtonActive || AdMob::HasLoadedVideo(adProcessor->videoType));
}

void ModalAdWindow::Unsubscribe() {
  // Without a processor nothing has been subscribed yet, as `InitializeAdWindow` stores it first.
  if (!adProcessor) return;
  AdMob::OnReward.RemoveAll(this);
  AdMob::OnVideoLoaded.RemoveAll(this);
  adProcessor->onAdClosed.RemoveAll(this);
  adProcessor->onAdFailedToShow.RemoveAll(this);
}

Task<> ModalAdWindow::OnReward() try {
  // The event reaches every open dialog, and only the one whose ad button was pressed may claim
  // it.
  if (clickState != WindowClickState::AdButton) co_return;
  // From here on, neither another reward nor the closing of the ad acts.
  clickState = WindowClickState::CancelButton;
  IAdProcessor& processor = *adProcessor;
  const bool granted = co_await processor.AdReward();
  co_await CloseAfterAd(granted ? BUTTON_CLICKED::secondButton : BUTTON_CLICKED::cancelButton);
  Log::Info("Ad reward of type {} was claimed. Query returned {}", TypeName(typeid(processor)),
            EnumName(result));
} catch (const RequestCanceledException&) {
  LogCanceled("ModalAdWindow.OnReward");
}

Task<> ModalAdWindow::OnAdClosed() {
  // After a reward the state has already changed, so the closing of that ad stops here and the
  // server's answer decides the outcome.
  if (clickState != WindowClickState::AdButton) co_return;
  clickState = WindowClickState::CancelButton;
  co_await CloseAfterAd(BUTTON_CLICKED::cancelButton);
  Log::Info("Ad was closed before its time.");
}

void ModalAdWindow::OnAdFailedToShow() {
  // Makes the dialog undecided again, so the ad, the other button and cancel all work once more.
  clickState = WindowClickState::None;
  ShowAdButton(true);
}

Task<> ModalAdWindow::CloseAfterAd(BUTTON_CLICKED outcome) {
  co_await NextFrame();
  // The window may have gone during the frame's wait, and then there is nothing left to answer or
  // update.
  if (!IsAlive()) co_return;
  OnButtonPressed(outcome);
  ShowAdButton(true);
  Unsubscribe();
}

}  // namespace game
