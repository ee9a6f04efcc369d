/*
 * Builds a dialog from a named template, fills it in and suspends the caller until it is answered.
 * `Open` creates the object and hands back the task of `Initialize`, which waits for the closed
 * state. A press records the result and moves the state to closing; `SetAnimState` then ends the
 * dialog, and is called at once where there is no animator. The yes/no helpers reduce the pressed
 * button to a bool.
 */
#include "game/ui/dialogs/modal_window.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

Task<ModalWindow::BUTTON_CLICKED> Open(const std::string& templateName, ModalContent content) {
  return Instantiate<ModalWindow>("ModalWindow/" + templateName)->Initialize(std::move(content));
}

Task<bool> OfferShop(const std::string& bodyKey, const std::string& headerKey) {
  // Only the first button gets a label, so `AskYesNo` takes it as yes and adds no second one.
  return ModalWindow::ShowYesNo({.bodyText = Translate(bodyKey),
                                 .headerText = Translate(headerKey),
                                 .firstButtonText = Translate("PremiumShop")});
}

Task<bool> AskYesNo(std::string templateName, ModalContent content) {
  // The default labels come in only when neither is given, so a caller can offer a single button.
  if (!content.firstButtonText && !content.secondButtonText) {
    content.firstButtonText = Translate("Yes");
    content.secondButtonText = Translate("No");
  }
  // Yes is the first button if it has a label, otherwise the second. This must be settled before
  // `content` is moved from below.
  const auto yes = content.firstButtonText ? ModalWindow::BUTTON_CLICKED::firstButton
                                           : ModalWindow::BUTTON_CLICKED::secondButton;
  co_return co_await Open(templateName, std::move(content)) == yes;
}

void ShowAnswer(Ref<Object> button, Ref<Text> label, const std::optional<std::string>& answer) {
  // Without a text, or in a template without this button, the button stays as the template has it.
  if (!answer || !button) return;
  button->SetActive(true);
  label->text = *answer;
}

}  // namespace

DESCRIBE(ModalWindow) {
  FIELDS(bodyText, backgroundWithHeader, backgroundWithoutHeader);
  OPTIONAL_FIELDS(firstButtonText, secondButtonText, headerText, firstButton, secondButton, cancelButton,
                  background, scaleAnim);
  HANDLERS(FirstButton, SecondButton, CancelButton, SetAnimState);
}

Task<ModalWindow::BUTTON_CLICKED> ModalWindow::Show(ModalContent content) {
  return Open("ModalWindow", std::move(content));
}

Task<bool> ModalWindow::ShowYesNo(ModalContent content) {
  return AskYesNo("ModalWindow", std::move(content));
}

Task<bool> ModalWindow::ShowYesNoIrreversible(ModalContent content) {
  return AskYesNo("Irreversible", std::move(content));
}

Task<ModalWindow::BUTTON_CLICKED> ModalWindow::ShowGDPRDialog(std::string bodyText) {
  return Open(
      "ModalWindow_GDPR",
      {.bodyText = std::move(bodyText), .firstButtonText = Translate("REGText"), .canBeClosed = false});
}

Task<bool> ModalWindow::ShowReviewDialog() {
  const ModalContent content{.bodyText = Translate("GiveFiveStarsPls", {{"{game}", "Quorvane"}}),
                             .firstButtonText = Translate("No"),
                             .secondButtonText = Translate("Yes")};
  // The first button says no here, so this goes to `Open` directly: `AskYesNo` would take the
  // first button as yes.
  co_return co_await Open("ReviewWindow", content) == BUTTON_CLICKED::secondButton;
}

Task<bool> ModalWindow::ShowFreerideWindow() {
  const TagPairs highlight{{"{b}", "<color=#FFE67F>"}, {"{/b}", "</color=#FFE67F>"}};
  co_await Open("FreerideWindow",
                {.bodyText = Translate("FreerideIntro2", highlight), .headerText = Translate("T5Track")});
  // The answer is not looked at, so cancelling also gives true.
  co_return true;
}

Task<bool> ModalWindow::ShowNoGemsDialog() {
  return OfferShop("GetMoreGems", "LowOnGems");
}

Task<bool> ModalWindow::ShowNoCoinsDialog() {
  return OfferShop("GetMoreCoins", "LowOnCoins");
}

Task<ModalWindow::BUTTON_CLICKED> ModalWindow::Initialize(ModalContent content) {
  canBeClosed = content.canBeClosed;
  bodyText->text = content.bodyText;
  if (!canBeClosed && cancelButton) cancelButton->SetActive(false);
  ShowHeader(content.headerText);
  ShowAnswer(firstButton, firstButtonText, content.firstButtonText);
  ShowAnswer(secondButton, secondButtonText, content.secondButtonText);

  // A dialog that a restart destroys never answers: the flow that asked belongs to the game that has ended.
  co_await WaitUntil([this] { return state == DialogState::closed; });
  co_return result;
}

void ModalWindow::SetAnimState() {
  state = DialogState::closed;
  DestroyObject();
}

void ModalWindow::OnButtonPressed(BUTTON_CLICKED button) {
  // Only the first accepted press counts: a second tap during the closing animation finds the
  // state at closing and is dropped.
  if (state != DialogState::opened || (button == BUTTON_CLICKED::cancelButton && !canBeClosed)) return;
  state = DialogState::closing;
  result = button;
  scaleAnim ? scaleAnim->SetTrigger("Close") : SetAnimState();
}

void ModalWindow::ShowHeader(const std::optional<std::string>& header) {
  // A header needs a label to hold it; in a template without one, the text is dropped and the
  // plain background is used.
  const bool hasHeader = header && headerText;
  if (background) background->sprite = hasHeader ? backgroundWithHeader : backgroundWithoutHeader;
  if (headerText) headerText->SetActive(hasHeader);
  if (hasHeader) headerText->text = *header;
}

}  // namespace game
