/*
 * Keeps the parameters in a short list that is searched by key from the front.
 */
#include "game/menu/shell/screen_params.h"

#include <algorithm>

namespace game {

void ScreenParams::Set(Entry entry) {
  // Dropping the old entry first leaves one entry for the key.
  Remove(entry.key);
  entries->push_back(std::move(entry));
}

// Const because it changes the shared list and not the pointer to it; an absent key does nothing.
void ScreenParams::Remove(std::string_view key) const {
  std::erase_if(*entries, [key](const Entry& entry) { return entry.key == key; });
}

std::string ScreenParams::ToString() const {
  std::string text;
  for (const Entry& entry : *entries)
    text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", entry.key, entry.text);
  return text;
}

const ScreenParams::Entry* ScreenParams::Find(std::string_view key) const {
  const auto entry = std::ranges::find(*entries, key, &Entry::key);
  return entry == entries->end() ? nullptr : &*entry;
}

}  // namespace game
