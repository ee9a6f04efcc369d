#pragma once

#include <string>

namespace game::NumberFormatter {

/// 1234567 as "1 234 567". Only the last two groups are set apart.
std::string SeparateThousands(int number);
/// 1234.5 as "1 234.5": the shortest form that reads back as the same number, its whole part set apart so.
std::string SeparateThousands(float number);

}  // namespace game::NumberFormatter
