#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

/// What a dialog says. It has a header and answer buttons only where there is a text for them.
struct ModalContent {
  std::string bodyText;
  std::optional<std::string> headerText;
  std::optional<std::string> firstButtonText;
  std::optional<std::string> secondButtonText;
  bool canBeClosed = true;
};

/// A question to the player. Each way of showing one ends, with the answer, when the dialog has closed.
class ModalWindow : public Component {
  COMPONENT(ModalWindow, Component)

 public:
  enum class BUTTON_CLICKED { firstButton, secondButton, cancelButton };
  enum class DialogState { opened, closing, closed };

  static Task<BUTTON_CLICKED> Show(ModalContent content);
  /// True for the first button, or for the second when it is the only one. Without any button text they
  /// read "Yes" and "No".
  static Task<bool> ShowYesNo(ModalContent content);
  /// As `ShowYesNo`, for a yes that cannot be undone.
  static Task<bool> ShowYesNoIrreversible(ModalContent content);
  static Task<BUTTON_CLICKED> ShowGDPRDialog(std::string bodyText);
  static Task<bool> ShowReviewDialog();
  static Task<bool> ShowFreerideWindow();
  /// True when the player wants to go to the shop.
  static Task<bool> ShowNoGemsDialog();
  static Task<bool> ShowNoCoinsDialog();

  Task<BUTTON_CLICKED> Initialize(ModalContent content);

  void FirstButton() { OnButtonPressed(BUTTON_CLICKED::firstButton); }
  void SecondButton() { OnButtonPressed(BUTTON_CLICKED::secondButton); }
  virtual void CancelButton() { OnButtonPressed(BUTTON_CLICKED::cancelButton); }
  /// The end of the closing animation.
  void SetAnimState();

 protected:
  void OnButtonPressed(BUTTON_CLICKED button);

  Ref<Text> firstButtonText, secondButtonText, headerText, bodyText;
  Ref<Object> firstButton, secondButton, cancelButton;
  Ref<Image> background;
  Sprite backgroundWithHeader, backgroundWithoutHeader;
  Ref<Animator> scaleAnim;
  BUTTON_CLICKED result = BUTTON_CLICKED::cancelButton;
  DialogState state = DialogState::opened;
  bool canBeClosed = true;

 private:
  void ShowHeader(const std::optional<std::string>& header);
};

}  // namespace game
