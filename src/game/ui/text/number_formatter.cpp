#include "game/ui/text/number_formatter.h"

#include <cstdint>
#include <cstdlib>

namespace game::NumberFormatter {

std::string SeparateThousands(int number) {
  std::string digits = std::to_string(std::abs(int64_t{number}));
  const size_t count = digits.size();
  for (const size_t fromRight : {3u, 6u}) {
    if (count > fromRight) digits.insert(count - fromRight, " ");
  }
  return number < 0 ? "-" + digits : digits;
}

}  // namespace game::NumberFormatter
