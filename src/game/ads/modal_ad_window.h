#pragma once

#include "game/ads/processors/ad_processor.h"
#include "game/ui/dialogs/modal_window.h"

namespace game {

/// Offers a choice between paying, on the first button, and watching an ad, on the second.
class ModalAdWindow : public ModalWindow {
  COMPONENT(ModalAdWindow, ModalWindow)

 public:
  /// `secondButton` only once the server has confirmed the ad. One that is closed early or refused gives
  /// `cancelButton`. Without `activeAdButton` the ad's button is shown greyed out.
  static Task<BUTTON_CLICKED> ShowAdOrGems(std::shared_ptr<IAdProcessor> adProcessor, ModalContent content,
                                           bool activeAdButton);

  void AdButton();
  void OtherButtonClick();
  void CancelButton() override;

  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override;

 private:
  enum class WindowClickState { None, AdButton, CancelButton, GemButton };

  Task<BUTTON_CLICKED> InitializeAdWindow(std::shared_ptr<IAdProcessor> processor, ModalContent content,
                                          bool activeAdButton);
  bool IsUndecided() const;
  void Choose(WindowClickState choice, BUTTON_CLICKED button);
  void ShowAdButton(bool show);
  void OfferAdIfLoaded();
  void Unsubscribe();

  Task<> OnReward();
  Task<> OnAdClosed();
  void OnAdFailedToShow();
  Task<> CloseAfterAd(BUTTON_CLICKED outcome);

  /// Stands in for the ad's button while no ad is ready, and while one runs.
  Ref<Object> loadingButton;

  bool AdButtonActive = false;
  std::shared_ptr<IAdProcessor> adProcessor;
  WindowClickState clickState = WindowClickState::None;
};

}  // namespace game
