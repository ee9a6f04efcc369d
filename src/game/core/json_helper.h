#pragma once

#include <string_view>
#include <vector>

#include "engine/io/json.h"

namespace game::JsonHelper {

/// Reads a list that is written as {"Items": [...]}. Throws engine::JsonError.
template <class T>
std::vector<T> FromJson(std::string_view json) {
  return engine::FromJson<std::vector<T>>(engine::JsonValue::Parse(json)["Items"]);
}

}  // namespace game::JsonHelper
