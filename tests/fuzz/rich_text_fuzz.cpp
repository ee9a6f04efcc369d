// Texts with markup: from the server's tables, from other players' chat and names.

#include <cstdint>
#include <string_view>

#include "engine/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr float BASE_SIZE = 40;
  engine::RichText parsed = engine::RichText::Parse(text, BASE_SIZE);
  for (const engine::StyledCharacter& character : parsed.characters) {
    if (character.style.link && *character.style.link >= parsed.links.size()) __builtin_trap();
  }
  parsed.MakeUpperCase();
  (void)parsed.ToString();
  // Whatever a player types is shown exactly as it stands.
  if (engine::RichText::Parse(engine::RichText::Literal(text), BASE_SIZE).ToString() !=
      engine::RichText::Plain(text).ToString()) {
    __builtin_trap();
  }
  return 0;
}
