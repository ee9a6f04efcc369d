#pragma once

#include <string>

#include "engine/input/input_event.h"
#include "engine/ui/control.h"

namespace engine {

class Text;

/// Takes typing from a tap on it until Enter, Escape or a tap elsewhere. What is typed is never read as tags.
class TextField : public Control {
  COMPONENT(TextField, Control)

 public:
  TextField();

  /// The field that has the keyboard, if any.
  static Ref<TextField> Focused();

  /// Raises `onValueChanged` if the text changes.
  void SetText(const std::string& value);
  /// Takes the keyboard, with the caret at the end.
  void Focus();
  void EndEdit();
  bool IsFocused() const { return Focused().Get() == this; }

  void OnPointerDown(const PointerEvent& event) override;
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  /// Writing it directly tells nobody.
  std::string text;
  /// In characters; 0 is no limit.
  int characterLimit = 0;
  /// Shows the text. It is moved within its parent to keep the caret in sight.
  Ref<Text> label;
  /// A child of the label.
  Ref<Object> caret;
  /// Active while there is no text.
  Ref<Object> placeholder;

  ControlEvent<std::string> onValueChanged;
  /// Enter was pressed. `onEndEdit` follows.
  ControlEvent<std::string> onSubmit;
  ControlEvent<std::string> onEndEdit;

 private:
  void Apply(const InputEvent& event);
  void ShowCaret();

  size_t caretIndex = 0;
  /// The caret blinks from this real time on, so that it stays lit during typing.
  double lastEditTime = 0;
  int64_t focusFrame = 0;
};

}  // namespace engine
