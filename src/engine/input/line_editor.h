#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_event.h"

namespace engine {

/// A line of UTF-8 text being edited. The caret counts characters, not bytes.
struct LineEditor {
  std::string& text;
  size_t& caret;

  /// Inserts at the caret as much as fits in `characterLimit` characters (0 is no limit). Control
  /// characters and malformed bytes are dropped.
  void Insert(std::string_view typed, int characterLimit);

  /// Moves the caret or erases beside it.
  void Press(Key key);
};

}  // namespace engine
