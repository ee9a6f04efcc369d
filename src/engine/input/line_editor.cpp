/*
 * Applies typing and editing keys to a text and caret that belong to the caller. Each call decodes
 * the UTF-8 text, edits it by code point and encodes it again.
 */
#include "engine/input/line_editor.h"

#include <utf8proc.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

bool IsPrintable(char32_t character) {
  constexpr char32_t MALFORMED = U'\uFFFD';
  return character != MALFORMED &&
         utf8proc_category(static_cast<utf8proc_int32_t>(character)) != UTF8PROC_CATEGORY_CC;
}

}  // namespace

void LineEditor::Insert(std::string_view typed, int characterLimit) {
  std::u32string characters = Utf8::Decode(text);
  // The text may have become shorter since the last call, and inserting past its end would throw.
  caret = std::min(caret, characters.size());
  for (char32_t character : Utf8::Decode(typed)) {
    // Existing characters count too: with a limit of 5, "abc" takes two more. Text already over
    // the limit is not cut.
    if (characterLimit > 0 && std::ssize(characters) >= characterLimit) break;
    if (IsPrintable(character)) characters.insert(caret++, 1, character);
  }
  text = Utf8::Encode(characters);
}

void LineEditor::Press(Key key) {
  std::u32string characters = Utf8::Decode(text);
  caret = std::min(caret, characters.size());
  if (key == Key::Backspace && caret > 0) characters.erase(--caret, 1);
  // Erasing at the very end removes nothing, so unlike Backspace this needs no check.
  if (key == Key::Delete) characters.erase(caret, 1);
  if (key == Key::Left && caret > 0) --caret;
  if (key == Key::Right && caret < characters.size()) ++caret;
  if (key == Key::Home) caret = 0;
  if (key == Key::End) caret = characters.size();
  text = Utf8::Encode(characters);
}

}  // namespace engine
