#include "game/ui/text/number_formatter.h"

#include <fmt/format.h>

namespace game::NumberFormatter {
namespace {

/// Sets apart the last two groups of three in the whole part of a number written out.
std::string GroupWholePart(std::string text) {
  const size_t start = text.starts_with('-') ? 1 : 0;
  const size_t end = std::min(text.find_first_not_of("0123456789", start), text.size());
  for (const size_t fromRight : {3u, 6u}) {
    if (end - start > fromRight) text.insert(end - fromRight, " ");
  }
  return text;
}

}  // namespace

std::string SeparateThousands(int number) {
  return GroupWholePart(std::to_string(number));
}

std::string SeparateThousands(float number) {
  return GroupWholePart(fmt::format("{}", number));
}

}  // namespace game::NumberFormatter
