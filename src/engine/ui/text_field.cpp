/*
 * Edits a line of text with the keyboard while this field is the focused one. `focused` is shared
 * by all fields, so taking the focus ends the edit of the field that had it. `Update` applies the
 * frame's typing to `text`, and `LateUpdate` then copies it to the label and places the caret.
 */
#include "engine/ui/text_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/line_editor.h"
#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr double BLINK_SECONDS = 1;

Ref<TextField> focused;

bool FingerCameDown() {
  const auto touch = Input::FirstTouch();
  return touch && touch->phase == TouchPhase::Began;
}

}  // namespace

DESCRIBE(TextField) {
  FIELDS(text, characterLimit, label, caret, onValueChanged, onSubmit, onEndEdit);
  OPTIONAL_FIELDS(placeholder);
  HANDLERS(Focus);
}

TextField::TextField() {
  pressedScale = 1;
}

Ref<TextField> TextField::Focused() {
  return focused;
}

void TextField::SetText(const std::string& value) {
  if (text == value) return;
  text = value;
  onValueChanged.Raise(text);
}

void TextField::Focus() {
  if (focused && !IsFocused()) focused->EndEdit();
  focused = this;
  focusFrame = Time::FrameCount();
  lastEditTime = Time::RealTime();
  caretIndex = Utf8::Length(text);
}

void TextField::EndEdit() {
  if (!IsFocused()) return;
  // Cleared before the event, so a listener sees the field without focus, and a further `EndEdit`
  // raises nothing.
  focused = nullptr;
  onEndEdit.Raise(text);
}

void TextField::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const bool wasFocused = IsFocused();
  Focus();
  // The first tap leaves the caret at the end, where `Focus` puts it; only a tap on a field
  // already focused places it.
  if (wasFocused) caretIndex = label->CaretIndexAt(label->Owner().ToLocal(Vec3(event.position, 0)));
}

void TextField::Awake() {
  label->richText = false;
  // With `minSize` equal to `size` the label does not shrink; long text is shifted by `ShowCaret`
  // instead.
  label->minSize = label->size;
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEdit();
}

void TextField::Update() {
  if (!IsFocused()) return;
  // The frame check keeps the touch that gave the focus from taking it away again.
  if (!IsInteractable() || (FingerCameDown() && focusFrame != Time::FrameCount())) return EndEdit();
  for (const InputEvent& event : Input::Typing()) {
    // Checked for each event, since Enter, Escape or a listener may end the edit partway through
    // the batch.
    if (IsFocused()) Apply(event);
  }
}

void TextField::Apply(const InputEvent& event) {
  lastEditTime = Time::RealTime();
  // Edits a copy, so that `SetText` can tell whether anything changed.
  std::string edited = text;
  LineEditor editor{edited, caretIndex};
  const auto* pressed = std::get_if<KeyPressed>(&event);
  pressed ? editor.Press(pressed->key) : editor.Insert(std::get<TextTyped>(event).text, characterLimit);
  SetText(edited);

  if (!pressed) return;
  if (pressed->key == Key::Enter) onSubmit.Raise(text);
  if (pressed->key == Key::Enter || pressed->key == Key::Escape) EndEdit();
}

void TextField::LateUpdate() {
  Control::LateUpdate();
  label->text = text;
  if (placeholder) placeholder->SetActive(text.empty());
  caret->SetActive(IsFocused() &&
                   std::fmod(Time::RealTime() - lastEditTime, BLINK_SECONDS) < BLINK_SECONDS / 2);
  IsFocused() ? ShowCaret() : void(label->Owner().offset = {});
}

void TextField::ShowCaret() {
  // `text` may have been shortened from outside since the caret was placed.
  caretIndex = std::min(caretIndex, Utf8::Length(text));
  const Rect line = label->Caret(caretIndex);
  const Rect box = label->Owner().LocalRect();
  caret->rect.anchorMin = caret->rect.anchorMax = label->Owner().rect.pivot;
  caret->rect.sizeDelta.y = line.Size().y;
  caret->position = Vec3(line.Center(), 0);
  // Moves the label only as far as the caret sticks out: a caret at x = 250 in a box ending at 200
  // shifts it by -50.
  label->Owner().offset = {std::min(0.f, box.max.x - line.max.x), std::max(0.f, box.min.y - line.min.y), 0};
}

}  // namespace engine
