#include "engine/input/line_editor.h"

#include <utf8proc.h>

namespace engine {
namespace {

bool ContinuesCharacter(char byte) {
  return (byte & 0xC0) == 0x80;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
  while (offset > 0 && ContinuesCharacter(text[--offset])) {
  }
  return offset;
}

bool IsPrintable(std::string_view character) {
  utf8proc_int32_t code = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(character.data()),
                                       std::ssize(character), &code);
  return length == std::ssize(character) && utf8proc_category(code) != UTF8PROC_CATEGORY_CC;
}

}  // namespace

size_t NextCharacter(std::string_view text, size_t offset) {
  while (++offset < text.size() && ContinuesCharacter(text[offset])) {
  }
  return std::min(offset, text.size());
}

void LineEditor::Insert(std::string_view typed, int characterLimit) {
  auto characters = std::ssize(text) - std::ranges::count_if(text, ContinuesCharacter);
  while (!typed.empty() && (characterLimit <= 0 || characters < characterLimit)) {
    const std::string_view character = typed.substr(0, NextCharacter(typed, 0));
    typed.remove_prefix(character.size());
    if (!IsPrintable(character)) continue;
    text.insert(caret, character);
    caret += character.size();
    ++characters;
  }
}

void LineEditor::Press(Key key) {
  const size_t previous = PreviousCharacter(text, caret);
  const size_t next = NextCharacter(text, caret);
  switch (key) {
    case Key::Backspace:
      text.erase(previous, caret - previous);
      caret = previous;
      break;
    case Key::Delete:
      text.erase(caret, next - caret);
      break;
    case Key::Left:
      caret = previous;
      break;
    case Key::Right:
      caret = next;
      break;
    case Key::Home:
      caret = 0;
      break;
    case Key::End:
      caret = text.size();
      break;
    case Key::Enter:
    case Key::Escape:
      break;
  }
}

}  // namespace engine
