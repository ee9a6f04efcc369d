#pragma once

#include <string>

namespace game::NumberFormatter {

/// 1234567 as "1 234 567". Only the last two groups are set apart.
std::string SeparateThousands(int number);

}  // namespace game::NumberFormatter
