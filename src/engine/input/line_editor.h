#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_event.h"

namespace engine {

/// A line of UTF-8 text being edited. The caret is a byte offset that always stands between characters.
struct LineEditor {
  std::string& text;
  size_t& caret;

  /// Inserts at the caret as much as fits in `characterLimit` characters (0 is no limit). Control
  /// characters and malformed bytes are dropped.
  void Insert(std::string_view typed, int characterLimit);

  /// Moves the caret or erases beside it.
  void Press(Key key);
};

/// The offset of the character after the one at `offset`, or the text's length.
size_t NextCharacter(std::string_view text, size_t offset);

}  // namespace engine
