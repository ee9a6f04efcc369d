#pragma once

#include <cmath>

#include "engine/core/strings.h"

namespace game {

/// The finite decimal number that fills `text`, blanks around it aside.
template <class Number>
std::optional<Number> ParseFinite(std::string_view text) {
  const auto number = engine::ParseNumber<Number>(engine::Trim(text));
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace game
