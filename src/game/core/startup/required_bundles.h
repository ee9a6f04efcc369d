#pragma once

#include <string>
#include <vector>

namespace game {

/// The bundles that start-up must download: those of the unlocked resorts and of the next one, `always`, and
/// their dependencies, as far as neither the cache nor the install files hold them up to date.
std::vector<std::string> GetRequiredBundles(const std::vector<std::string>& always);

}  // namespace game
